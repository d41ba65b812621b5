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

} // namespace tarvel
