/*
 * Selects and inserts powers of attorney and tests single records. The four public insert
 * functions differ in type, date, office and copied fields, and all end in insertNumbered, which
 * draws a new number and fills in the common fields. The source of a copy is only read.
 */
#include "attorney/rules/records.h"

namespace tarvel::attorney {

namespace {

using namespace dover;

RowId insertNumbered(Workstation& ws, const QString& type, const Field<QString>& ownAddress, const Values& content)
{
    const Row own = ws.db.first(orgas::table);
    const QString name = own.text(orgas::org);
    const QString address = own.text(ownAddress);
    // potr and plat begin as the own organisation, with the address field picked by the caller.
    // kl1 is derived from the type here, so filters on `!kl1` agree with razdel in a new row.
    const Values common{
        {ndov, ws.db.numbers().next(lastn3)},
        {razdel, type},
        {kl1, type.startsWith(accountingType)},
        {org, name},
        {potr, name},
        {adrpotr, address},
        {plat, name},
        {adrplat, address},
        {levv, ws.user.lev},
    };
    return ws.db.insert(table, common + ws.creatorStamp(visibility) + content);
}

RowId insertIssued(Workstation& ws, const QString& type, Date issued, const Values& content)
{
    return insertNumbered(ws, type, orgas::urad, content + Values{{norg, ws.settings.upravl}, {datdov, issued}});
}

RowId insertOlder(Workstation& ws, const Values& content)
{
    return insertNumbered(ws, legalType, orgas::adrorg, content + Values{{norg, "1"}});
}

} // namespace

bool isAccounting(const Row& record)
{
    return record.text(razdel).startsWith(accountingType);
}

Query visibleRecords(const Workstation& ws)
{
    return ws.visibleRows(visibility).orderedBy(ndov);
}

RowId insertNew(Workstation& ws, const QString& type)
{
    return insertIssued(ws, type, ws.today(), {});
}

RowId insertCopy(Workstation& ws, const Row& source, Date issued)
{
    // Copies the terms, the holder and the branch. Return data, blank number and attached files
    // are not in the list, so the copy starts without them.
    return insertIssued(
        ws, source.text(razdel), issued,
        source.values({podat,  fam,    nfam,      dol,       nompas, kem,   datakem, mesto, rodfam, datfam, roddol,
                       datdol, krafam, krafamrod, krafamdat, otkg,   notkg, schet,   urot,  dopnom, nfil,   fil}));
}

RowId insertOlderNew(Workstation& ws)
{
    return insertOlder(ws, {});
}

RowId insertOlderCopy(Workstation& ws, const Row& source, Date issued)
{
    return insertOlder(ws, source.values({podat, nfam, fam, nompas, kem, datakem, notkg, otkg, schet, urot, dol})
                               + Values{{datdov, issued}});
}

bool isRunningOut(const Row& record, Date today, int leadDays)
{
    // With a last day of the 20th and leadDays 5 this turns true on the 16th, with 0 on the 21st.
    // A record with an empty podat never runs out.
    return !record[kl0] && !record[podat].isEmpty() && record[podat] - leadDays < today;
}

} // namespace tarvel::attorney
