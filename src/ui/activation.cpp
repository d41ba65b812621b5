#include "ui/activation.h"

#include <QApplication>

namespace tarvel {

void activateAtOnce(QWidget* window)
{
    // Qt 6.5 deprecates this for QWidget::activateWindow(), which only asks the window manager: the activation comes
    // later, with the display server's events. Qt ends a move of the focus, which the wait came within, only in an
    // active window, so the box moved into by Tab would never select what it holds, and the keys sent on would go
    // before its text instead of replacing it. No call of Qt's that is not deprecated activates a window at once.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(window);
    QT_WARNING_POP
}

} // namespace tarvel
