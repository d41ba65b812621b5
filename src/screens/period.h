#pragma once

#include "store/table.h"
#include "ui/editor.h"

namespace tarvel {

class Desk;
class Store;
class Workstation;

/// Makes the box a year's spinner, which tells as a choice of each step, and of a whole year typed once the typing
/// ends: the box left or Enter.
Editor& yearSpinner(Editor& box);

/// The year and the month of a journal's period filter. Both boxes hold numbers.
struct PeriodBoxes {
    int chosenYear() const { return year.get<int>(); }
    int chosenMonth() const { return month.get<int>(); }

    Editor& year;
    Editor& month;
};

/// The year and the month that every journal's period filter shares for the run: what any of them showed or chose
/// last. A journal that keeps its own period puts it here as it opens.
struct JournalPeriod {
    int year = 0;
    int month = 0;
    /// The earlier release's start, January 2006, which nobody has chosen: only the journals that show the shared
    /// period take it up, and one that keeps its own opens on the present month until somebody chooses there.
    bool isStart = false;
};
JournalPeriod& journalPeriod(Desk& desk);
/// The period of a journal that keeps its own in a one-row table, as a year and a month's name: the one stored there,
/// or else the shared one, which is the present month while it is still the earlier release's start.
JournalPeriod storedPeriod(Desk& desk, const Field<int>& storedYear, const Field<QString>& storedMonth);

/// The boxes open on the period that anybody chose last, which a one-row table keeps as a year and a month's name.
/// They filter nothing: the journal adds what a choice shows, with `onChoice`.
/// Until somebody chooses, the boxes show the period that the journals share.
PeriodBoxes lastPeriod(Desk& desk, const Field<int>& storedYear, const Field<QString>& storedMonth,
                       const QString& monthCaption);
/// Stores the period that the boxes show in their one-row table, for the next opening: nobody waits for it
/// (`keepWritten`).
void keepPeriod(Store& db, const Field<int>& storedYear, const Field<QString>& storedMonth, const PeriodBoxes& period);
/// The same, and they store each new choice.
PeriodBoxes rememberedPeriod(Desk& desk, const Field<int>& storedYear, const Field<QString>& storedMonth,
                             const QString& monthCaption = "Мес");

} // namespace tarvel
