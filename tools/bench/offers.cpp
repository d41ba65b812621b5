/*
 * Times stepping down the offers journal in the program's window against plain SQL doing the same
 * steps over one data folder. The figure stands only if the checks after the timing pass; the
 * growth figure hands the same journal and sample to a shared helper.
 */
#include "bench/rig.h"

// The offers journal of 25 columns over 100,000 offers.

namespace tarvel::bench {

namespace {

const QString offersItem = "Коммерческие предложения";

} // namespace

Figure offers()
{
    const QString folder = dataFolder(sample::addOffers, manyRecords);
    Rig rig(folder);
    PlainSql sql(folder);
    const Trial ours = stepping(rig, offersItem);
    Figure figure = ratio(9, ours, plainStepping(rig.grid(), sql, "kpvx", Qt::Key_Down, journalSteps));
    check(rig.grid().rows().size() == manyRecords && rig.grid().model()->columnCount() == 25,
          "the offers journal shows every offer in its 25 columns");
    // Whole division: with 100,000 offers the cursor must have reached 33,333 plus the steps, so
    // key presses that moved nothing stop the bench.
    const int cursor = rig.grid().rows().currentIndex();
    check(cursor >= manyRecords / 3 + journalSteps, QString("the steps were taken (the cursor is at %1)").arg(cursor));
    figure.detail += QString(" for %1 steps").arg(journalSteps);
    return figure;
}

Figure offersGrowth()
{
    return stepThrough(offersItem, sample::addOffers);
}

} // namespace tarvel::bench
