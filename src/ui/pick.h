#pragma once

#include <functional>

namespace tarvel {

class Selection;

/// Lets the user choose something, and writes it into the current row of the selection.
using Pick = std::function<void(Selection& target)>;

/// What opens a picker from its field or cell. F4 always does.
enum class Gesture { Click, DoubleClick };

} // namespace tarvel
