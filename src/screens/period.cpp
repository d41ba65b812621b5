/*
 * Keeps the period of the journals' filters in two places: a value shared for the run, and a
 * one-row table for a journal that keeps its own. Opening such a journal reads the table, falls
 * back on the shared value and makes the result the shared one. A choice in a box then updates the
 * shared value and, with `rememberedPeriod`, the table as well.
 */
#include "screens/period.h"

#include "core/words.h"
#include "screens/desk.h"
#include "store/kept_writes.h"

namespace tarvel {

Editor& yearSpinner(Editor& box)
{
    // Chosen as the typing ends, never figure by figure: the first figure of «2025» would show the year 2.
    return box.spinner(0, 2901).wide(7);
}

namespace {

const Kept<JournalPeriod> sharedPeriod;

QStringList monthNames()
{
    QStringList names;
    for (int number = 1; number <= 12; ++number)
        names += monthName(number);
    return names;
}

} // namespace

JournalPeriod& journalPeriod(Desk& desk)
{
    // Release 2.8 began it in January 2006.
    const Date today = desk.today();
    return desk.kept(sharedPeriod,
                     desk.isRelease28() ? JournalPeriod{2006, 1, true} : JournalPeriod{today.year(), today.month()});
}

JournalPeriod storedPeriod(Desk& desk, const Field<int>& storedYear, const Field<QString>& storedMonth)
{
    // A copy, so the shared period is not changed here. Year and month fall back separately: with
    // 2024 and 5 shared, a stored year 2023 without a known month gives 2023 and 5.
    JournalPeriod period = journalPeriod(desk);
    if (period.isStart)
        period = {desk.today().year(), desk.today().month()};
    const Row stored = desk.db.first(storedYear.table());
    if (const int lastYear = stored[storedYear])
        period.year = lastYear;
    // `indexOf` gives -1 for an unknown name, which the added 1 turns into 0, and so the month
    // stays; the third name gives 3.
    if (const int lastMonth = int(monthNames().indexOf(stored.text(storedMonth))) + 1)
        period.month = lastMonth;
    return period;
}

PeriodBoxes lastPeriod(Desk& desk, const Field<int>& storedYear, const Field<QString>& storedMonth,
                       const QString& monthCaption)
{
    JournalPeriod& shared = journalPeriod(desk);
    // This also ends the earlier release's start, as `storedPeriod` never returns `isStart` set.
    shared = storedPeriod(desk, storedYear, storedMonth);
    Editor& year = yearSpinner(input("Год", shared.year));
    Editor& month = input(monthCaption, shared.month).oneOf(numberedChoices(monthNames(), 1));
    year.onChoice([&shared, &year] { shared.year = year.get<int>(); });
    month.onChoice([&shared, &month] { shared.month = month.get<int>(); });
    return {year, month};
}

void keepPeriod(Store& db, const Field<int>& storedYear, const Field<QString>& storedMonth, const PeriodBoxes& period)
{
    // The boxes are read now, not inside the write, which may run later and must not depend on
    // them. Both fields have to belong to one table, as only that of `storedYear` is named.
    keepWritten(db, &storedYear.table(),
                [&storedYear, &storedMonth, year = period.chosenYear(), month = monthName(period.chosenMonth())](
                    Store& db) { db.updateFirst({{storedYear, year}, {storedMonth, month}}); },
                {.window = period.year.window()->windowTitle(),
                 .field = "период",
                 .value = QString("%1 %2").arg(monthName(period.chosenMonth())).arg(period.chosenYear())});
}

PeriodBoxes rememberedPeriod(Desk& desk, const Field<int>& storedYear, const Field<QString>& storedMonth,
                             const QString& monthCaption)
{
    const PeriodBoxes period = lastPeriod(desk, storedYear, storedMonth, monthCaption);
    // Copying `period` copies references, so this reads the live boxes: a choice in either one
    // stores both values.
    const auto remember = [&db = desk.db, &storedYear, &storedMonth, period] {
        keepPeriod(db, storedYear, storedMonth, period);
    };
    return {period.year.onChoice(remember), period.month.onChoice(remember)};
}

} // namespace tarvel
