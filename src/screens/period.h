#pragma once

#include "store/table.h"
#include "ui/editor.h"

namespace tarvel {

class Workstation;

/// Makes the box a year's spinner, which tells of each change, typed or stepped, as a choice.
Editor& yearSpinner(Editor& box);

/// The year and the month of a journal's period filter. Both boxes hold numbers.
struct PeriodBoxes {
    int chosenYear() const { return year.get<int>(); }
    int chosenMonth() const { return month.get<int>(); }

    Editor& year;
    Editor& month;
};

/// The year and the month that anybody chose last, kept in a one-row table as a year and a month's name; the
/// present ones until somebody chooses.
struct Period {
    int year;
    int month;
};
Period storedPeriod(const Workstation& ws, const Field<int>& storedYear, const Field<QString>& storedMonth);

/// The boxes open on the period that anybody chose last, which a one-row table keeps as a year and a month's name.
/// They filter nothing: the journal adds what a choice shows, with `onChoice`.
PeriodBoxes lastPeriod(const Workstation& ws, const Field<int>& storedYear, const Field<QString>& storedMonth,
                       const QString& monthCaption);
/// The same, and they store each new choice.
PeriodBoxes rememberedPeriod(Workstation& ws, const Field<int>& storedYear, const Field<QString>& storedMonth,
                             const QString& monthCaption = "Мес");

} // namespace tarvel
