#include "bench/rig.h"

// The claims journal of 41 columns over 100,000 claims, against plain SQL and a stock table showing the same. Its
// wide rows and its orders should also cost about what the narrower assignments journal's do over as many records.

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
    const Figure opened = openAgainstStockTable(folder, claimsItem, "ysk", "_deleted = 0", "nndop");
    Rig claims(folder);
    PlainSql sql(folder);
    const Trial ours = stepping(claims, claimsItem);
    Figure stepped = ratio(9, ours, plainStepping(claims.grid(), sql, "ysk", Qt::Key_Down, journalSteps));
    checkStepped(claims);
    stepped.detail += QString(" for %1 steps").arg(journalSteps);
    return worstOf({{"open", opened}, {"step", stepped}});
}

Figure claimsWide()
{
    Rig claims(dataFolder(sample::addClaims, manyRecords));
    Rig assignments(dataFolder(sample::addAssignments, manyRecords));
    const Figure opened =
        ratio(15, opening(claims, claimsItem, manyRecords), opening(assignments, assignmentsItem, manyRecords));
    Figure stepped = ratio(9, stepping(claims, claimsItem), stepping(assignments, assignmentsItem));
    checkStepped(claims);
    stepped.detail += QString(" for %1 steps").arg(journalSteps);
    Figure figure = worstOf({{"open", opened}, {"step", stepped}});
    figure.detail += ", against the assignments journal";
    return figure;
}

} // namespace tarvel::bench
