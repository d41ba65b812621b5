#pragma once

#include "screens/desk.h"
#include "store/expr.h"

#include <optional>

namespace tarvel::correspondence {

/// The extended searches of incoming, outgoing and internal documents: texts that the fields contain and ranges of
/// their dates, all of which must hold. The criteria are offered again at the next search of the run. Nothing when the
/// user cancels.
std::optional<Filter> poiskvra(Desk& desk);
std::optional<Filter> poiskira(Desk& desk);
std::optional<Filter> poiskvn1(Desk& desk);

} // namespace tarvel::correspondence
