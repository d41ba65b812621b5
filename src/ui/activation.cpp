#include "ui/activation.h"

#include <QApplication>

namespace tarvel {

void activateAtOnce(QWidget* window)
{
    // Qt 6.5 deprecates this for QWidget::activateWindow(), which only asks the window manager: the activation comes
    // later, with the display server's events, and keys sent on meanwhile would find the window inactive.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(window);
    QT_WARNING_POP
}

} // namespace tarvel
