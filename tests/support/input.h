#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class QWindow;

// The mouse and keyboard of the Driver.

namespace tarvel {

/// Ends a test that looks for something which is not on the screen.
struct Missing : std::runtime_error {
    explicit Missing(const QString& what) : std::runtime_error("there is no " + what.toStdString()) {}
};

void clickOn(QWidget& widget, const QPoint& at);
/// Where the window system sends a click into the middle of a box: to the innermost part there, as a spin box's text.
QWidget& middlePart(QWidget& box);
/// A click whose release the display server sends behind what the press does, such as the wait that leaving a box
/// begins: it comes in the next turn of the event loop.
void clickReleasedBehind(QWidget& widget, const QPoint& at);
void doubleClickOn(QWidget& widget, const QPoint& at);
/// Press and release of the right button, and the shortcut menu's request that follows them.
void rightClickOn(QWidget& widget, const QPoint& at);
/// The second click of a double click whose first was a `clickOn`.
void finishDoubleClickOn(QWidget& widget, const QPoint& at);
void dragOn(QWidget& widget, const QPoint& from, const QPoint& to);
void clickCloseBox(QWindow& window);
/// As the display server sends them to a window: through the window system's way, where a modal window that blocks
/// it drops them as it drops a person's, and else to the program's event filters before the widget there.
void clickInto(QWindow& window, const QPoint& at);
void doubleClickInto(QWindow& window, const QPoint& at);
void pressIn(QWindow& window, int key);
/// Selects a box's text and types over it, all at once, as pasting would.
void typeOver(QWidget& box, const QString& text);

/// Whether a typist has more to do: the program has not yet had all that the person does.
bool typingOn();

/// What a person does through the display server reaches the program behind what it does now, in order: a click into
/// a box, which a modal window blocks, as Qt drops it, and else gives its window the keyboard, as the window manager
/// does; and keys, which go to the window that has the keyboard. Each comes after what the program queued as it took
/// the one before, as a person is never quicker than that, and while a wait that the one before began is under way.
class Typist {
public:
    explicit Typist(QWidget* keyboard);

    /// Into the middle of `box`, or at `at` within it.
    void click(QWidget& box, std::optional<QPoint> at = {});
    void doubleClick(QWidget& box, std::optional<QPoint> at = {});
    void type(const QString& text);
    void press(Qt::Key key);
    /// The close box on the title bar of `window`'s window.
    void closeWindow(QWidget& window);

private:
    struct Hands;
    void clickWith(void (*click)(QWindow&, const QPoint&), QWidget& box, std::optional<QPoint> at);
    void then(std::function<void()> step);

    std::shared_ptr<Hands> m_hands; // which outlive it until they are done
};

} // namespace tarvel
