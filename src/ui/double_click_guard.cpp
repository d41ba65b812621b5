#include "ui/double_click_guard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

namespace tarvel {

DoubleClickGuard::DoubleClickGuard()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool DoubleClickGuard::eventFilter(QObject* watched, QEvent* event)
{
    // The click is stopped at its window: by the time that it reaches a widget, it has moved the focus there.
    if (event->type() == QEvent::MouseButtonDblClick && watched->isWindowType()) {
        m_dropping = !m_pressed || !m_pressed->isVisible() || m_pressed->window()->windowHandle() != watched;
        return m_dropping;
    }
    if (!watched->isWidgetType())
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        m_pressed = static_cast<QWidget*>(watched);
        m_dropping = false;
    }
    return event->type() == QEvent::MouseButtonRelease && std::exchange(m_dropping, false);
}

} // namespace tarvel
