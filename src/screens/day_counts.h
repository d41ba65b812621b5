#pragma once

#include "ui/column.h"

namespace tarvel {

/// A period of a list's rows, its first and last day, and the column that counts its days.
struct DayCount {
    const AnyField* first;
    const AnyField* last;
    const AnyField* days;
};

/// The periods with a day count in the columns, as the lists declare them: two date columns, the first day and the
/// last, followed by a whole-number column whose header speaks of days. A count that has a rule of its own, a hook
/// on its column, is not one of them.
std::vector<DayCount> dayCountsOf(const Columns& columns);

/// The columns with each period's dates counting its days as one of them is changed: what the user types into the
/// count after that stays, and rows stored otherwise keep theirs.
Columns countingDays(Columns columns);

} // namespace tarvel
