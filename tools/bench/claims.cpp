#include "bench/rig.h"

// The claims journal of 41 columns over 100,000 claims. Its wide rows and its orders should cost about what the
// narrower assignments journal's do over as many records.

namespace tarvel::bench {

namespace {

const QString claimsItem = "Исковые заявления";
const QString assignmentsItem = "Поручения";

void checkStepped(Rig& claims)
{
    check(claims.grid().rows().size() == manyRecords && claims.grid().model()->columnCount() == 41,
          "the claims journal shows every claim in its 41 columns");
    const int cursor = claims.grid().rows().currentIndex();
    check(cursor >= manyRecords / 3 + journalSteps, QString("the steps were taken (the cursor is at %1)").arg(cursor));
}

} // namespace

Figure claims()
{
    const QString folder = dataFolder(sample::addClaims, manyRecords);
    Rig claims(folder);
    Rig assignments(dataFolder(sample::addAssignments, manyRecords));
    PlainSql sql(folder);
    const Figure opened =
        ratio(15, opening(claims, claimsItem, manyRecords), opening(assignments, assignmentsItem, manyRecords));
    const Trial ours = stepping(claims, claimsItem);
    Figure stepped = ratio(9, ours, plainStepping(claims.grid(), sql, "ysk", Qt::Key_Down, journalSteps));
    checkStepped(claims);
    stepped.detail += QString(" for %1 steps").arg(journalSteps);
    return worstOf({{"open", opened}, {"step", stepped}});
}

Figure claimsWideStep()
{
    Rig claims(dataFolder(sample::addClaims, manyRecords));
    Rig assignments(dataFolder(sample::addAssignments, manyRecords));
    Figure stepped = ratio(9, stepping(claims, claimsItem), stepping(assignments, assignmentsItem));
    checkStepped(claims);
    stepped.detail += QString(" for %1 steps, against the assignments journal").arg(journalSteps);
    return stepped;
}

} // namespace tarvel::bench
