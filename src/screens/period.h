#pragma once

#include "store/table.h"
#include "ui/editor.h"

namespace tarvel {

class Workstation;

/// The year and the month of a journal's period filter. Both boxes hold numbers.
struct PeriodBoxes {
    Editor& year;
    Editor& month;
};

/// The boxes open on the period that anybody chose last, which a one-row table keeps as a year and a month's name,
/// and store each new choice. They filter nothing: the journal adds what a choice shows, with `onChoice`.
PeriodBoxes rememberedPeriod(Workstation& ws, const Field<int>& storedYear, const Field<QString>& storedMonth,
                             const QString& monthCaption = "Мес");

} // namespace tarvel
