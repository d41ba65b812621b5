#pragma once

#include "store/row.h"

#include <functional>

namespace tarvel {

/// Throws the refusal where `typed`, what a person typed into a box or a cell of `field`, cannot be stored in `row`,
/// the record as it stands: a file name that the door would not see (`requireTypedFileName`), a figure below zero
/// that may not be (`AtLeastZero`), or a date that leaves a period's end before its start (`Period`). `caption` names
/// a field as its box or column shows it, or gives nothing where the screen has none. The door of every typed value of
/// a record, so that a rule of the schema is kept by each box and cell alike.
void requireTypedValue(const AnyField& field, const Row& row, const Value& typed,
                       const std::function<QString(const AnyField&)>& caption);

/// What follows in a record from a value typed into it, as a total from its parts: worked out from the record as it
/// will stand.
using Totals = std::function<Values(const Row&)>;

/// A total that a screen works out from the record and shows in a box of its own, stored nowhere or beyond the record.
struct ShownTotal {
    QString caption;
    Kind kind;
    std::function<Value(const Row&)> figure;
};

/// What a box or a cell of `field` writes for `typed`: the typed value, which has passed the door
/// (`requireTypedValue`), and what each of `totals` works out from it in turn, as far as it differs from `row`. Throws
/// the refusal, naming the box typed into and the total, where one of them, or a total of `shown` that the change
/// moves, is more than a box can show (`fitsABox`), so that nothing is written and no box is left holding a figure that
/// it cannot read back.
Values withTotals(const AnyField& field, const Row& row, const Value& typed, const std::vector<Totals>& totals,
                  const std::function<QString(const AnyField&)>& caption, const std::vector<ShownTotal>& shown = {});

/// The values `chosen` for `row`, and what each of `totals` works out from them in turn, as far as it differs.
Values withTotals(const Row& row, Values chosen, const std::vector<Totals>& totals);

} // namespace tarvel
