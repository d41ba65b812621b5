#pragma once

#include "store/row.h"

#include <functional>

// The order of a period's two dates, judged and told in one place for every register.

namespace tarvel {

/// How a refusal names a field: as the box or the column that shows it; empty where none does.
using FieldCaption = std::function<QString(const AnyField&)>;

/// Why the dates `first` and `last` of `row` cannot stand as `written` would leave them: the end before the start,
/// named as `caption` names them, the date written first. Empty where they can, and where the write sets neither
/// date: a row stored so by another program is shown as it is.
QString periodRefused(const Field<Date>& first, const Field<Date>& last, const Row& row, const Values& written,
                      const FieldCaption& caption);

/// As `periodRefused` for each period of `table` (`Period`), a line for each; a date that `caption` leaves unnamed
/// is named as its period names it.
QString periodsRefused(const Table& table, const Row& row, const Values& written, const FieldCaption& caption);

} // namespace tarvel
