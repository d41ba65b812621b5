/*
 * Selects the complaints for the journal and creates new ones, blank or copied. addComplaint joins
 * the copied fields of the model, the new complaint's own key, date and number, and the creator's
 * stamp into one insert.
 */
#include "complaints/rules/register.h"

#include "core/text.h"
#include "data/complaints.h"
#include "data/settings.h"

namespace tarvel::complaints {

Query visibleComplaints(const Workstation& ws)
{
    return ws.visibleRows(shall::visibility).orderedBy(shall::datareg);
}

QString nextInternalNumber(const Store& db)
{
    // A deleted complaint keeps its number: giving it again would name two complaints alike.
    return digits(db.numberAfter(asNumber(shall::nomvnu), from(shall::table).withDeleted()));
}

// nreg, datareg and nomvnu are left out because addComplaint gives the new complaint its own.
std::vector<FieldRef> copiedFields()
{
    using namespace shall;
    return {otpr, notpr, podp,  npodp, sodshal, pol,    npol,  datotp, nom1,  spoot, nspoot, isvnu, nisvnu,
            srok, isp1,  nisp1, nisp2, nisp3,   result, datot, nomreg, mesto, fi,    nfi,    zakr};
}

NewComplaint addComplaint(Workstation& ws, Selection& complaints, const Row& model)
{
    QString next;
    complaints.appendBy([&] {
        next = nextInternalNumber(ws.db);
        // Without automatic numbering nomvnu starts empty, yet the number is still returned to the
        // caller as nextNumber.
        const bool numbered = ws.db.first(rekv::table)[rekv::avtoshall];
        const Values own{{shall::nreg, ws.db.numbers().next(lastn18)},
                         {shall::datareg, ws.today()},
                         {shall::nomvnu, numbered ? next : QString()}};
        return ws.db.insert(shall::table, model.values(copiedFields()) + own + ws.creatorStamp(shall::visibility));
    });
    return {complaints.current(), next};
}

} // namespace tarvel::complaints
