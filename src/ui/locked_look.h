#pragma once

class QWidget;

namespace tarvel {

/// Locks a control that has no read-only mode of its own (a tick, a list, options): it is disabled, and tells
/// screen readers that it is read-only, as a locked text box does.
void setLocked(QWidget& control, bool locked);

/// Makes the locked controls speak for themselves. Once, as the program starts.
void installLockedAccessibility();

} // namespace tarvel
