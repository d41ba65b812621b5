#pragma once

#include "store/table.h"

#include <QString>

#include <functional>

namespace tarvel {

class Row;

/// The one door of the rules that a field holds every typed value to, whichever box or cell it was typed into: throws
/// the refusal that names the field as `caption` does, its box's or column's. `row` is the record as it stands.
void requireTypedValue(const AnyField& field, const Row& row, const Value& typed,
                       const std::function<QString(const AnyField&)>& caption);

} // namespace tarvel
