#pragma once

#include <QWidget>

#include <cstdint>

namespace tarvel {

/// The widgets that the interface's own kinds make without a parent (boxes, buttons, controls, the parts of a layout),
/// until a window takes them. A dialog whose building throws, as a read of a busy file does, unwinds before it has put
/// them in place, and then deletes those made since it began that no window took: nothing else owns them.
class Unplaced {
public:
    /// Records a widget just made without a parent.
    static void made(QWidget& widget);

    /// Where the widgets made from now on begin.
    static std::uint64_t mark();
    /// Deletes the widgets made since `mark` that still have no parent.
    static void deleteSince(std::uint64_t mark);
};

} // namespace tarvel
