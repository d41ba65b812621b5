#pragma once

class QWidget;

namespace tarvel {

/// Makes `window` the one that the keyboard's events go to now, not once the window manager has done what it is asked;
/// null leaves none active. For a window that a wait's notice took the keyboard from, or that a click kept during the
/// wait was made in, and for tests that stand in for the window manager.
void activateAtOnce(QWidget* window);

} // namespace tarvel
