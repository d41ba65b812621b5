/*
 * Links the three kinds of instance rows to the claim's own fields that mirror them. Each kind is
 * one constant descriptor of table, code and four claim fields, and the queries and writes go
 * through it, so no step branches on the kind. Values travel both ways: prepareInstance seeds a
 * first row from the claim, and firstRowsOf turns the latest rows back into values for the claim.
 * The last two functions name an attached file and decide how a stored name is opened.
 */
#include "claims/rules/instances.h"

#include "core/text.h"
#include "data/claims.h"
#include "platform/file_store.h"
#include "platform/web.h"
#include "store/waiting.h"

namespace tarvel::claims {

const Instance& appeal()
{
    // Built at the first call and kept until the program ends, so the pointers that instances()
    // hands out stay valid.
    static const Instance kind{yskapel, 1, ysk::apel, ysk::datapel, ysk::msapel, ysk::resapel};
    return kind;
}

const Instance& cassation()
{
    static const Instance kind{yskkass, 2, ysk::kass, ysk::datkass, ysk::mskass, ysk::reskass};
    return kind;
}

const Instance& supervision()
{
    static const Instance kind{ysknadz, 3, ysk::nadz, ysk::datnadz, ysk::msnadz, ysk::resnadz};
    return kind;
}

std::vector<const Instance*> instances()
{
    return {&appeal(), &cassation(), &supervision()};
}

Query instanceRows(const Instance& instance, int claim)
{
    return rowsWith(instance.rows.nn, claim).orderedBy(Order(instance.rows.nn1).reversed());
}

int prepareInstance(Workstation& ws, const Instance& instance, const Row& claim, bool mayWrite)
{
    const int key = claim[ysk::nn];
    const InstanceTable& rows = instance.rows;
    // A claim shown once has its rows: showing it again only reads.
    if (mayWrite && !ws.db.exists(rowsWith(rows.nn, key))) {
        const AskedWrite adding;
        // The check is repeated inside the transaction because another workstation may have added
        // the row since the first look; without it the claim could get two first rows.
        ws.db.transaction([&] {
            if (ws.db.exists(rowsWith(rows.nn, key)))
                return;
            ws.db.insert(rows.table, {{rows.nn, key},
                                      {rows.nn1, ws.db.numbers().next(lastn5)},
                                      {rows.nam, claim[instance.nam]},
                                      {rows.datt, claim[instance.datt]},
                                      {rows.mesto, claim[instance.mesto]},
                                      {rows.result, claim[instance.result]}});
        });
    }
    return ws.db.count(rowsWith(rows.nn, key).where(trimmed(rows.ndel) != QString()));
}

QString rowsTotal(int withCaseNumber)
{
    return withCaseNumber == 0 ? "+ всего" : "+ всего " + digits(withCaseNumber);
}

Values firstRowsOf(const Store& db, const Row& claim)
{
    Values values;
    for (const Instance* instance : instances()) {
        const Row first = db.first(instanceRows(*instance, claim[ysk::nn]));
        if (!first)
            continue;
        values.push_back({instance->nam, first[instance->rows.nam]});
        values.push_back({instance->datt, first[instance->rows.datt]});
        values.push_back({instance->mesto, first[instance->rows.mesto]});
        values.push_back({instance->result, first[instance->rows.result]});
    }
    return values;
}

QString attachedName(int claim, int number, const QString& sourcePath)
{
    // The letter between the numbers keeps them apart: claim 12 with row 540 and claim 125 with
    // row 40 would both give 12540 without it.
    return "photy" + digits(claim) + 'a' + digits(number) + '.' + storedExtension(sourcePath);
}

Opening openingOf(const QString& file)
{
    const QString name = file.trimmed();
    if (name.isEmpty())
        return Opening::Nothing;
    // Links are tested before the bare-name rule, which would otherwise judge addresses too.
    // Endings are compared only for names that passed it, so "SCAN.PDF" opens outside.
    if (linkAddress(name))
        return Opening::Link;
    if (!isBareName(name))
        return Opening::Refused;
    for (const char* ending : {".tif", ".tiff", ".pdf"})
        if (name.endsWith(ending, Qt::CaseInsensitive))
            return Opening::Outside;
    return Opening::Viewer;
}

} // namespace tarvel::claims
