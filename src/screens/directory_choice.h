#pragma once

#include "store/store.h"
#include "ui/controls.h"

#include <functional>

namespace tarvel {

/// The entries of a drop-down of a directory's rows, for Editor::oneOf, read anew each time it drops down so
/// that it shows what others have added since. Each row shows its `shown` fields, the empty ones left out, and
/// stands for its `value`; with no `shown` it shows its `value`.
std::function<Choices()> directoryChoice(const Store& db, Query rows, const AnyField& value,
                                         std::vector<FieldRef> shown = {});
/// The same, with each row standing for its id.
std::function<Choices()> directoryRowChoice(const Store& db, Query rows, std::vector<FieldRef> shown);

} // namespace tarvel
