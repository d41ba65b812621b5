#include "bench/rig.h"

// The claims journal of 41 columns, against the assignments journal over as many records: its wide rows and its
// orders should cost about what the narrower journal's do.

namespace tarvel::bench {

Figure claims()
{
    const QString claimsItem = "Исковые заявления";
    const QString assignmentsItem = "Поручения";
    Rig claims(dataFolder(sample::addClaims, manyRecords));
    Rig assignments(dataFolder(sample::addAssignments, manyRecords));

    const Figure opened =
        ratio(15, opening(claims, claimsItem, manyRecords), opening(assignments, assignmentsItem, manyRecords));
    check(claims.grid().rows().size() == manyRecords && claims.grid().model()->columnCount() == 41,
          "the claims journal shows every claim in its 41 columns");
    Figure stepped = ratio(9, stepping(claims, claimsItem), stepping(assignments, assignmentsItem));
    const int cursor = claims.grid().rows().currentIndex();
    check(cursor >= manyRecords / 3 + journalSteps, QString("the steps were taken (the cursor is at %1)").arg(cursor));
    stepped.detail += QString(" for %1 steps").arg(journalSteps);
    return worstOf({{"open", opened}, {"step", stepped}});
}

} // namespace tarvel::bench
