/*
 * Produces mouse and keyboard input in two ways. The direct functions hand events marked as
 * spontaneous to a widget and return when it has dealt with them, while those that take a window
 * go through its `QWindow`. `Typist` builds on the second way: it queues steps and lets the event
 * loop run them one at a time, in between the program's own events. Any event may close and delete
 * its target, so widgets are held by `QPointer` between events.
 */
#include "support/input.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace tarvel {

namespace {

void sendMouse(const QPointer<QWidget>& widget, QEvent::Type type, const QPoint& at,
               Qt::MouseButton button = Qt::LeftButton)
{
    if (!widget) // an earlier event has closed its window
        return;
    // `held` is the state after the event, so a release reports no button. A move names no button
    // as its cause but still reports the left one held, which makes it a drag.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, at, widget->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held, {});
    QSpontaneKeyEvent::setSpontaneous(&event); // so that a press moves the focus
    qApp->notify(widget, &event);
}

} // namespace

void clickOn(QWidget& widget, const QPoint& at)
{
    const QPointer target(&widget);
    sendMouse(target, QEvent::MouseButtonPress, at);
    sendMouse(target, QEvent::MouseButtonRelease, at);
}

QWidget& middlePart(QWidget& box)
{
    // `childAt` gives null where no child covers the middle, and then the box itself takes the
    // click. A part has its own coordinates, so a point measured in the box does not fit it
    // unchanged.
    QWidget* part = box.childAt(box.rect().center());
    return part ? *part : box;
}

void clickReleasedBehind(QWidget& widget, const QPoint& at)
{
    const QPointer target(&widget);
    // Queued before the press is sent, because the press may start a nested event loop and not
    // return until that ends. The release is then delivered inside that loop.
    QMetaObject::invokeMethod(
        qApp, [target, at] { sendMouse(target, QEvent::MouseButtonRelease, at); }, Qt::QueuedConnection);
    sendMouse(target, QEvent::MouseButtonPress, at);
}

void rightClickOn(QWidget& widget, const QPoint& at)
{
    const QPointer target(&widget);
    sendMouse(target, QEvent::MouseButtonPress, at, Qt::RightButton);
    sendMouse(target, QEvent::MouseButtonRelease, at, Qt::RightButton);
    // The press or the release may have deleted the widget, and `mapToGlobal` below needs it
    // alive.
    if (!target)
        return;
    // The window system follows the release with this, which is what the widgets answer.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QSpontaneKeyEvent::setSpontaneous(&menu);
    qApp->notify(target, &menu);
}

void doubleClickOn(QWidget& widget, const QPoint& at)
{
    const QPointer target(&widget);
    sendMouse(target, QEvent::MouseButtonPress, at);
    sendMouse(target, QEvent::MouseButtonDblClick, at);
}

void finishDoubleClickOn(QWidget& widget, const QPoint& at)
{
    const QPointer target(&widget);
    // This event goes to the window, so its position is mapped to the window's coordinates and Qt
    // itself passes it on to the widget. The window must have been shown, or it has no handle. The
    // release then goes to the widget directly.
    QMouseEvent second(QEvent::MouseButtonDblClick, widget.mapTo(widget.window(), at), widget.mapToGlobal(at),
                       Qt::LeftButton, Qt::LeftButton, {});
    QSpontaneKeyEvent::setSpontaneous(&second);
    qApp->notify(widget.window()->windowHandle(), &second);
    sendMouse(target, QEvent::MouseButtonRelease, at);
}

void dragOn(QWidget& widget, const QPoint& from, const QPoint& to)
{
    sendMouse(&widget, QEvent::MouseButtonPress, from);
    sendMouse(&widget, QEvent::MouseMove, to);
    sendMouse(&widget, QEvent::MouseButtonRelease, to);
}

void clickCloseBox(QWindow& window)
{
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(&window, &event);
}

void clickInto(QWindow& window, const QPoint& at)
{
    QTest::mouseClick(&window, Qt::LeftButton, {}, at);
}

void doubleClickInto(QWindow& window, const QPoint& at)
{
    QTest::mouseDClick(&window, Qt::LeftButton, {}, at);
}

void pressIn(QWindow& window, int key)
{
    QTest::keyClick(&window, Qt::Key(key));
}

void typeOver(QWidget& box, const QString& text)
{
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    // Pasting an empty text would leave the selected text in place, so it is deleted instead. Any
    // other text stays on the clipboard afterwards, replacing what was there.
    if (text.isEmpty())
        return QTest::keyClick(&box, Qt::Key_Delete);
    QApplication::clipboard()->setText(text);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
}

namespace {

void later(std::function<void()> step)
{
    QMetaObject::invokeMethod(qApp, std::move(step), Qt::QueuedConnection);
}

// Raised when a step is added and lowered just before it runs, so `typingOn` is already false
// while the very last step is under way.
int stepsLeft = 0; // of every typist
} // namespace

bool typingOn()
{
    return stepsLeft > 0;
}

// Kept apart from `Typist` because the queued turns share its ownership: steps still waiting when
// the typist is destroyed are carried out all the same.
struct Typist::Hands {
    QPointer<QWidget> keyboard;
    std::deque<std::function<void()>> steps;

    /// Behind what the program has queued by the time that the turn asked for now comes.
    static void nextAfterWhatIsQueued(const std::shared_ptr<Hands>& hands)
    {
        // Two turns are needed because the first is queued before the current step runs. If that
        // step queues B, the order is first turn, B, second turn, so the next step comes behind B;
        // a single turn would come ahead of it.
        later([hands] { later([hands] { hands->next(hands); }); });
    }

    void next(const std::shared_ptr<Hands>& hands)
    {
        if (steps.empty())
            return;
        // Taken off the queue before it runs, since a step may open a dialog whose event loop
        // calls `next` again, and that call must find the following step.
        const std::function<void()> step = std::move(steps.front());
        steps.pop_front();
        --stepsLeft;
        // Asked for before the step, so that the next one comes during a wait that this one begins.
        if (!steps.empty())
            nextAfterWhatIsQueued(hands);
        step();
    }
};

Typist::Typist(QWidget* keyboard) : m_hands(std::make_shared<Hands>(Hands{keyboard, {}})) {}

void Typist::then(std::function<void()> step)
{
    m_hands->steps.push_back(std::move(step));
    ++stepsLeft;
    // Only the step that makes the queue non-empty asks for a turn; `next` asks for the others.
    // Three steps added at once start one chain, not three, which keeps them in order.
    if (m_hands->steps.size() == 1)
        Hands::nextAfterWhatIsQueued(m_hands);
}

void Typist::click(QWidget& box, std::optional<QPoint> at)
{
    clickWith(clickInto, box, at);
}

void Typist::doubleClick(QWidget& box, std::optional<QPoint> at)
{
    clickWith(doubleClickInto, box, at);
}

void Typist::clickWith(void (*click)(QWindow&, const QPoint&), QWidget& box, std::optional<QPoint> at)
{
    // A plain pointer to the hands, as a shared one stored in their own queue would keep them
    // alive in a circle. The turn that runs the step holds them meanwhile. A box that is gone by
    // then makes the step do nothing.
    then([hands = m_hands.get(), click, box = QPointer(&box), at] {
        if (!box)
            return;
        QWidget* window = box->window();
        // The window manager gives a window that a modal one blocks no keyboard; the click, Qt drops.
        if (const QWidget* modal = QApplication::activeModalWidget(); !modal || modal == window) {
            hands->keyboard = window;
            window->activateWindow();
        }
        click(*window->windowHandle(), box->mapTo(window, at.value_or(box->rect().center())));
    });
}

void Typist::closeWindow(QWidget& window)
{
    then([window = QPointer(window.window())] {
        if (window)
            clickCloseBox(*window->windowHandle());
    });
}

void Typist::type(const QString& text)
{
    // Letters become key codes without Shift, so "Ab" and "ab" send the same two keys.
    for (const QChar letter : text)
        press(Qt::Key(letter.toUpper().unicode()));
}

void Typist::press(Qt::Key key)
{
    // The keyboard's window is looked up when the step runs, so a key follows whatever window an
    // earlier click has chosen. If that window is gone, the key is dropped.
    then([hands = m_hands.get(), key] {
        if (hands->keyboard)
            pressIn(*hands->keyboard->windowHandle(), key);
    });
}

} // namespace tarvel
