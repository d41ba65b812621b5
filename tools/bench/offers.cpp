#include "bench/rig.h"

// The offers journal of 25 columns over 100,000 offers, against the same over 1,000.

namespace tarvel::bench {

Figure offers()
{
    const QString offersItem = "Коммерческие предложения";
    Rig many(dataFolder(sample::addOffers, manyRecords));
    Rig few(dataFolder(sample::addOffers, 1000));
    Figure figure = ratio(9, stepping(many, offersItem), stepping(few, offersItem));
    check(many.grid().rows().size() == manyRecords && many.grid().model()->columnCount() == 25,
          "the offers journal shows every offer in its 25 columns");
    const int cursor = many.grid().rows().currentIndex();
    check(cursor >= manyRecords / 3 + journalSteps, QString("the steps were taken (the cursor is at %1)").arg(cursor));
    figure.detail += QString(" for %1 steps").arg(journalSteps);
    return figure;
}

} // namespace tarvel::bench
