#pragma once

#include "store/table.h"
#include "ui/editor.h"

namespace tarvel {

class Workstation;

/// Makes the box a year's spinner, which tells of each change, typed or stepped, as a choice.
Editor& yearSpinner(Editor& box);
/// Whether the spinner's last change was typed rather than stepped with its arrows or the wheel.
bool isBeingTyped(const Editor& yearBox);

/// The year and the month of a journal's period filter. Both boxes hold numbers.
struct PeriodBoxes {
    int chosenYear() const { return year.get<int>(); }
    int chosenMonth() const { return month.get<int>(); }

    Editor& year;
    Editor& month;
};

/// A month of a year, both numbers.
struct YearMonth {
    int year = 0;
    int month = 0;
};

/// The period that anybody chose last in a journal that keeps it in this one-row table as a year and a month's name;
/// the present month until somebody chooses.
YearMonth chosenPeriod(const Workstation& ws, const Field<int>& storedYear, const Field<QString>& storedMonth);

/// The boxes open on the period that anybody chose last, which a one-row table keeps as a year and a month's name.
/// They filter nothing: the journal adds what a choice shows, with `onChoice`.
PeriodBoxes lastPeriod(const Workstation& ws, const Field<int>& storedYear, const Field<QString>& storedMonth,
                       const QString& monthCaption);
/// The same, and they store each new choice.
PeriodBoxes rememberedPeriod(Workstation& ws, const Field<int>& storedYear, const Field<QString>& storedMonth,
                             const QString& monthCaption = "Мес");

} // namespace tarvel
