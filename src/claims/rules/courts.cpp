/*
 * Keeps the directory of courts and the judges listed for a case. A court gets two numbers:
 * `nsud`, counted on from the table's own rows, and `nono`, drawn from the `lnspisk3` counter.
 * Writes that depend on what is stored look it up inside their own transaction.
 */
#include "claims/rules/courts.h"

#include "data/claim_parties.h"

namespace tarvel::claims {

Query courts()
{
    return from(dlspsud::table).orderedBy(dlspsud::namsud);
}

Row addCourt(Selection& courts)
{
    Store& db = courts.db();
    // The filter is lifted first, because the new court has no name yet and a filter could leave
    // it out.
    courts.setFilter(everyRow());
    courts.appendBy([&db] {
        const int number = db.numberAfter(dlspsud::nsud, from(dlspsud::table).withDeleted());
        return db.insert(dlspsud::table, {{dlspsud::nsud, number}, {dlspsud::nono, db.numbers().next(lnspisk3)}});
    });
    return courts.current();
}

void giveJudgeKeys(Store& db)
{
    const Query keyless = from(dlspsud::table).where(dlspsud::nono < 1).orderedBy(dlspsud::nsud);
    if (!db.exists(keyless))
        return;
    db.transaction([&db, &keyless] {
        // Read again inside the write, where another workstation can no longer be giving the same keys.
        for (const Row& court : db.rows(keyless))
            db.update(court.id(), {{dlspsud::nono, db.numbers().next(lnspisk3)}});
    });
}

QString judgeText(const Row& judge, const NamesAndPhones& list)
{
    const QString name = judge.text(list.nam).trimmed();
    const QString phone = judge.text(list.tel).trimmed();
    return phone.isEmpty() ? name : name + ", " + phone;
}

void addCaseJudge(Store& db, int owner, const Row& judge)
{
    const QString name = judge.text(sudyi.nam).trimmed();
    db.transaction([&] {
        const Query listed =
            from(yskdopsudia.table).where(yskdopsudia.nn == owner && equalsInAnyCase(trimmed(yskdopsudia.nam), name));
        // Only the name decides: a listed judge keeps the stored phone even if `judge` brings
        // another.
        if (!db.exists(listed))
            db.insert(
                yskdopsudia.table,
                {{yskdopsudia.nn, owner}, {yskdopsudia.nam, name}, {yskdopsudia.tel, judge.text(sudyi.tel).trimmed()}});
    });
}

Expr<QString> courtPhones()
{
    using namespace dlspsud;
    // A blank phone still leaves its separating blank, so the text can hold several in a row.
    return trimmed(tzkug) + " " + trimmed(fzkug) + " " + trimmed(tzkgd) + " " + trimmed(fzkgd);
}

} // namespace tarvel::claims
