#include "ui/kept_keys.h"

#include "store/waiting.h"
#include "ui/activation.h"
#include "ui/messages.h"
#include "ui/typing.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QThread>
#include <QWindow>

namespace tarvel {

namespace {

/// What a person only waits on, as a wait or a progress window: keys typed ahead are not meant for it.
constexpr const char* onlyWaitedOn = "onlyWaitedOn";
/// What tells or asks: keys typed ahead of it were typed before anyone saw it.
constexpr const char* message = "message";

} // namespace

bool isOnlyWaitedOn(const QWidget* window)
{
    return window && window->property(onlyWaitedOn).toBool();
}

void markAsOnlyWaitedOn(QWidget& window)
{
    window.setProperty(onlyWaitedOn, true);
}

void markAsMessage(QWidget& window)
{
    window.setProperty(message, true);
}

bool isMessage(const QWidget& window)
{
    return window.property(message).toBool();
}

namespace {

using Kept = KeptKeys::Kept;
using Keys = KeptKeys::Keys;

/// Whether a modal window blocks `window`'s input, as it blocks a click there.
bool blockedByModal(const QWidget& window)
{
    const QWidget* modal = QApplication::activeModalWidget();
    for (const QWidget* above = &window; modal && above; above = above->parentWidget()) {
        if (above == modal)
            return false;
    }
    return modal != nullptr;
}

/// What a click moves the focus to, as Qt's own rule has it: the widget, or the nearest around it in its window, that
/// takes the focus by a click, unless a modal window blocks it.
QWidget* focusedByClick(QWidget& clicked)
{
    QWidget* taker = &clicked;
    while (!(taker->focusPolicy() & Qt::ClickFocus) && !taker->isWindow())
        taker = taker->parentWidget();
    if (!(taker->focusPolicy() & Qt::ClickFocus) || !taker->isEnabled() || blockedByModal(*taker->window()))
        return nullptr;
    return taker;
}

/// Keys and clicks kept while a wait was under way, on their way on once it is over, in the order made, each in its
/// turn. A click goes to the widget that it was made on, a close box to its window. The command's own keys go, once
/// the command is over, to the window behind the wait, and never into a window that the command opened after it (a
/// question, a prompt, a card, a picker), which nobody had seen as they were typed: where such a window blocks the
/// window that a key or a click was meant for, it is dropped, as that window would have dropped it with the file free.
/// Each key goes in its turn to the widget that then has the focus there: a cell's box that opens then gets what
/// follows, and so does a window that a key or a click sent on opens. After a wait that gave up, the command's own go
/// only into the box whose typing waited, once the command is over, as part of what has been told: what they ask tries
/// once and tells nothing more, and is read once the file is free. It lives only until its keys are on.
class KeysAhead : public QObject {
    Q_OBJECT

public:
    /// Those that a command's earlier wait kept and that are not on yet, which a later wait of it takes over.
    static Keys takePending()
    {
        auto* pending = qApp->findChild<KeysAhead*>(name, Qt::FindDirectChildrenOnly);
        if (!pending)
            return {};
        Keys keys = std::move(pending->m_keys);
        delete pending;
        return keys;
    }

    static bool sending()
    {
        const auto* ahead = qApp->findChild<KeysAhead*>(name, Qt::FindDirectChildrenOnly);
        return ahead && ahead->m_delivering && !ahead->m_keys.empty();
    }

    /// `behind` is the window behind the wait; the command waited at the event loop's `level`.
    static void sendOn(Keys keys, QWidget* behind, int level)
    {
        if (!keys.empty())
            new KeysAhead(std::move(keys), behind, level, false);
    }
    /// After the wait gave up: `box` is the box whose typing waited. Without one, the command's own keys were meant
    /// for what did not happen.
    static void sendAfterGivingUp(Keys keys, QWidget* box, int level)
    {
        if (!box)
            std::erase_if(keys, [](const Kept& kept) { return kept.own; });
        if (!keys.empty())
            new KeysAhead(std::move(keys), box, level, true);
    }

private:
    static constexpr const char* name = "keysAhead";

    KeysAhead(Keys keys, QWidget* behind, int level, bool afterGivingUp)
        : QObject(qApp), m_keys(std::move(keys)), m_window(behind), m_windowless(!behind), m_level(level),
          m_afterGivingUp(afterGivingUp)
    {
        setObjectName(name);
        qApp->installEventFilter(this);
        // The command may go on into a loop of its own that opens nothing, such as a progress window: the keys wait
        // until it is over.
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                &KeysAhead::beginIfDue);
        later(&KeysAhead::beginIfDue);
    }
    ~KeysAhead() override
    {
        // Keys that an end left undelivered go with the application, which has stopped being one by then.
        if (QCoreApplication* application = QCoreApplication::instance())
            application->removeEventFilter(this);
    }

    void later(void (KeysAhead::*step)()) { QMetaObject::invokeMethod(this, step, Qt::QueuedConnection); }

    /// A window that a key or a click sent on opens takes what follows, as it would have with the file free, but a
    /// message never: it would be answered unseen.
    static bool takesKeys(const QWidget& window)
    {
        return window.isWindow() && !window.property(onlyWaitedOn).toBool() && !isMessage(window)
               && !window.testAttribute(Qt::WA_ShowWithoutActivating)
               && !window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) && window.windowType() != Qt::Popup
               && window.windowType() != Qt::ToolTip;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // After giving up, no window that opens takes them, such as the message that tells of it.
        if ((type != QEvent::Show && type != QEvent::FocusIn) || m_afterGivingUp)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (type != QEvent::Show || !widget || !widget->isWindow())
            return false;
        if (m_delivering && takesKeys(*widget))
            m_window = widget; // what follows goes to the window opened last
        else if (!m_delivering && !isOnlyWaitedOn(widget))
            later(&KeysAhead::dropBlocked); // once it blocks, as a modal window does only after its show
        return false;
    }

    /// The window that a kept key or click was meant for.
    QWidget* meantFor(const Kept& kept) const
    {
        if (!kept.own)
            return kept.into;
        return m_window || !m_windowless ? m_window.data() : frontWindow();
    }

    /// What the command opened after its wait blocks the window that a key or a click was meant for: nobody typed or
    /// clicked with it in sight, so nothing of it reaches that window later either.
    void dropBlocked()
    {
        if (m_delivering || m_afterGivingUp)
            return;
        std::erase_if(m_keys, [this](const Kept& kept) {
            const QWidget* into = meantFor(kept);
            return into && blockedByModal(*into->window());
        });
    }

    /// Once the command is over: the keys go to the windows that they were meant for.
    void beginIfDue()
    {
        if (m_delivering || QThread::currentThread()->loopLevel() > m_level)
            return;
        m_delivering = true;
        disconnect(QAbstractEventDispatcher::instance(), nullptr, this, nullptr);
        // After what the program queued as the wait ended, as a box that is entered selects what it holds: the keys
        // come after that with the file free.
        later(&KeysAhead::deliverNext);
    }

    void deliverNext()
    {
        if (m_keys.empty())
            return deleteLater();
        const Kept kept = std::move(m_keys.front());
        m_keys.pop_front();
        // The next one is asked for first, so that a window that this key opens gets what follows in its own loop.
        later(&KeysAhead::deliverNext);
        if (kept.close)
            return close(kept);
        if (kept.click) {
            // What the command's own keys typed after a press were meant for is where it led.
            if (!m_afterGivingUp && kept.click->type() != QEvent::MouseButtonRelease && reaches(kept))
                m_window = kept.into->window();
            return click(kept, m_afterGivingUp);
        }
        // Dropped where the window that it was meant for has gone, or where what the command opened blocks it, as
        // that window would have blocked it with the file free.
        QWidget* into = meantFor(kept);
        if (!into || !into->isVisible() || blockedByModal(*into->window()))
            return;
        const std::shared_ptr<QKeyEvent>& key = kept.key;
        if (m_afterGivingUp && kept.own) {
            // Part of what the wait that gave up has told: it tries once and tells nothing more.
            const Request told;
            Request::giveUp();
            Request::tellForThoseWithin();
            QApplication::sendEvent(into, key.get());
            return;
        }
        if (QWidget* focus = into->window()->focusWidget())
            QApplication::sendEvent(focus, key.get());
    }

    /// Whether the widget that a click was made on takes it now: not where it has gone or is hidden, nor where what
    /// the command opened meanwhile blocks its window, as that would have dropped the click with the file free.
    static bool reaches(const Kept& kept)
    {
        return kept.into && kept.into->isVisible() && !blockedByModal(*kept.into->window());
    }

    /// The click, whole, to the widget that it was made on, as Qt sends it there: a press first gives the focus by
    /// the click's rule, so that the keys after it go into the box or the cell clicked, and a double click opens a
    /// cell's box. Nothing of this object is touched once the click acts, as it may begin another wait, which takes
    /// over what is still to be sent.
    static void click(const Kept& kept, bool afterGivingUp)
    {
        if (!reaches(kept))
            return;
        const QPointer<QWidget> widget = kept.into;
        const QPoint global = widget->mapToGlobal(kept.at);
        const QEvent::Type type = kept.click->type();
        if (type == QEvent::ContextMenu) {
            const auto& asked = static_cast<const QContextMenuEvent&>(*kept.click);
            QContextMenuEvent event(asked.reason(), kept.at, global, asked.modifiers());
            QApplication::sendEvent(widget, &event);
            return;
        }
        if (type != QEvent::MouseButtonRelease) {
            // As the window manager activated it at the click: before the click goes on, as then.
            if (!widget->window()->isActiveWindow())
                activateAtOnce(widget->window());
            if (QWidget* taker = focusedByClick(*widget))
                taker->setFocus(Qt::MouseFocusReason); // what that leaves may close the widget's window
            if (!reaches(kept))
                return;
        }
        const auto& mouse = static_cast<const QMouseEvent&>(*kept.click);
        // After a wait that gave up, the release of a press made before it only lets the button up, off its face: its
        // act was meant for a file that the person has just been told is busy, and would wait for it again.
        const QPoint at = afterGivingUp ? QPoint(-1, -1) : kept.at;
        QMouseEvent event(type, at, widget->mapToGlobal(at), mouse.button(), mouse.buttons(), mouse.modifiers());
        event.setTimestamp(mouse.timestamp());
        QApplication::sendEvent(widget, &event);
    }

    /// The window manager's close, as it came: a close asked of a window is the person's request, as a click is.
    static void close(const Kept& kept)
    {
        if (!reaches(kept))
            return;
        if (QWindow* window = kept.into->window()->windowHandle())
            qApp->notify(window, kept.close.get()); // as the display server's, which a send would not be
    }

    Keys m_keys;
    QPointer<QWidget> m_window; // after giving up, the box
    bool m_windowless; // no window behind the wait: the command's own keys go to the one in front
    int m_level;
    bool m_afterGivingUp;
    bool m_delivering = false;
};

} // namespace

bool sendingKeptKeys()
{
    return KeysAhead::sending();
}

namespace {

/// What modality would drop on the windows that it blocks, and what is kept of it here instead.
bool isClick(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick
           || type == QEvent::ContextMenu;
}

bool isDroppedInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: return true;
    default: return false;
    }
}

QPoint positionOf(const QInputEvent& click)
{
    if (click.type() == QEvent::ContextMenu)
        return static_cast<const QContextMenuEvent&>(click).pos();
    return static_cast<const QMouseEvent&>(click).position().toPoint();
}

QPoint globalPositionOf(const QInputEvent& click)
{
    if (click.type() == QEvent::ContextMenu)
        return static_cast<const QContextMenuEvent&>(click).globalPos();
    return static_cast<const QMouseEvent&>(click).globalPosition().toPoint();
}

/// The widget that a click is for, and where within it: the display server's comes to the window first, which is
/// where it is kept, before Qt moves the focus for it.
std::pair<QWidget*, QPoint> clicked(QObject& watched, const QPoint& at)
{
    if (auto* widget = qobject_cast<QWidget*>(&watched))
        return {widget, at};
    const auto* window = qobject_cast<const QWindow*>(&watched);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (window && top->windowHandle() == window) {
            QWidget* inside = top->childAt(at);
            return inside ? std::pair{inside, inside->mapFrom(top, at)} : std::pair{top, at};
        }
    }
    return {nullptr, at};
}

/// The button that a kept release would click, where it would act with the notice of the wait gone.
const QAbstractButton* releasedOn(const Kept& kept)
{
    const auto* button = qobject_cast<const QAbstractButton*>(kept.into.data());
    if (!kept.click || kept.click->type() != QEvent::MouseButtonRelease || !button || !button->isVisible()
        || !button->isEnabled() || blockedByModal(*button->window())
        || (button->autoExclusive() && button->isChecked()))
        return nullptr;
    return button;
}

} // namespace

KeptKeys::KeptKeys(QWidget& notice)
    : m_notice(notice), m_behind(notice.parentWidget() ? notice.parentWidget()->window() : nullptr),
      m_typedInto(AnsweringTyping::box()), m_active(QApplication::activeWindow()),
      m_level(std::max(QThread::currentThread()->loopLevel(), 1)), m_keys(KeysAhead::takePending()),
      m_underWay([this] { return clicksUndone(); })
{
    qApp->installEventFilter(this);
    // A window manager raises and activates a window that is clicked, which no modal window blocks now: the notice
    // comes back in front with the keyboard, so that it stays in sight, and Escape there still gives the wait up.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](const QWindow* now) {
        if (now && now != m_notice.windowHandle() && m_notice.isVisible()) {
            m_notice.raise();
            m_notice.activateWindow();
        }
    });
    tellBlocked(QEvent::WindowBlocked);
}

/// Modality tells the windows that it blocks so, and again as it ends, and what holds back while a window is blocked
/// (a list's reading as it comes to the front) goes by that: they are told so here too.
void KeptKeys::tellBlocked(QEvent::Type told)
{
    if (told == QEvent::WindowBlocked) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            const Qt::WindowType type = window->windowType();
            if (window != &m_notice && window->isVisible() && type != Qt::Popup && type != Qt::ToolTip
                && !blockedByModal(*window))
                m_blocked.emplace_back(window);
        }
    }
    for (const QPointer<QWidget>& window : m_blocked) {
        if (window && !blockedByModal(*window)) {
            QEvent event(told);
            QApplication::sendEvent(window, &event);
        }
    }
}

std::vector<Unwritten> KeptKeys::clicksUndone() const
{
    std::vector<Unwritten> undone;
    for (const Kept& kept : m_keys)
        if (const QAbstractButton* button = releasedOn(kept))
            undone.push_back(clickUndone(*button));
    return undone;
}

KeptKeys::~KeptKeys()
{
    qApp->removeEventFilter(this);
    tellBlocked(QEvent::WindowUnblocked);
    if (!m_gaveUp) {
        giveTheKeyboardBack(); // else the message that tells of it takes it
        KeysAhead::sendOn(std::move(m_keys), m_behind, m_level);
        return;
    }
    // An end that asks nothing leaves the event loops, so a click kept for after the wait would never come: what it
    // would have done is named instead, as nobody was told.
    if (endingUnasked()) {
        for (const Unwritten& undone : clicksUndone())
            noteUnwritten(undone);
    }
    // A click was meant for where it led, and what followed it for there too; the person has been told that the file
    // is busy. The release of one pressed before the wait still ends it, as a button is not left held down, but acts
    // on nothing.
    m_keys.erase(std::ranges::find_if(m_keys,
                                      [](const Kept& kept) {
                                          return kept.close
                                                 || (kept.click && kept.click->type() != QEvent::MouseButtonRelease);
                                      }),
                 m_keys.end());
    KeysAhead::sendAfterGivingUp(std::move(m_keys), m_typedInto, m_level);
}

/// The window that the notice took the keyboard from has it again at once, not once the display server says so: a
/// move into another box that the wait came within goes on as it would have with the file free (Tab selects what the
/// box holds, so that the keys that follow replace it), and not as the window coming back to the front.
void KeptKeys::giveTheKeyboardBack() const
{
    const QWidget* now = QApplication::activeWindow();
    if (m_active && m_active->isVisible() && (!now || now == &m_notice) && !blockedByModal(*m_active))
        activateAtOnce(m_active);
}

bool KeptKeys::isTheNotices(const QObject& watched) const
{
    if (const auto* widget = qobject_cast<const QWidget*>(&watched))
        return widget->window() == &m_notice;
    return &watched == m_notice.windowHandle();
}

bool KeptKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The input to every other window is held here, rather than by modality, and a close from the window manager is
    // kept as a click is.
    const bool held = isClick(type) || isDroppedInput(type) || (type == QEvent::Close && event->spontaneous());
    if (held) {
        if (isTheNotices(*watched) || !(watched->isWidgetType() || watched->isWindowType()))
            return false;
        if (isClick(type))
            keepClick(*watched, *static_cast<QInputEvent*>(event));
        else if (type == QEvent::Close)
            keepClose(*watched, *event);
        event->ignore();
        return true;
    }
    auto* widget = qobject_cast<QWidget*>(watched); // and not its window as well
    if (!widget || (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape && widget->window() == &m_notice)
        return false;
    if (type == QEvent::ShortcutOverride)
        event->accept(); // no shortcut acts now: the key comes to be kept
    else
        m_keys.push_back(kept(*widget, *key));
    return true;
}

void KeptKeys::keepClick(QObject& watched, const QInputEvent& click)
{
    auto [target, at] = clicked(watched, positionOf(click));
    const QEvent::Type type = click.type();
    // A release goes where its press went, wherever the pointer is by then.
    if (type == QEvent::MouseButtonRelease && m_pressedOn) {
        target = m_pressedOn;
        at = target->mapFromGlobal(globalPositionOf(click));
    }
    if (type == QEvent::MouseButtonPress)
        m_pressedOn = target;
    if (target)
        m_keys.push_back({nullptr, false, target, std::shared_ptr<QInputEvent>(click.clone()), at});
}

void KeptKeys::keepClose(QObject& watched, const QEvent& close)
{
    if (QWidget* window = clicked(watched, {}).first)
        m_keys.push_back({nullptr, false, window->window(), {}, {}, std::shared_ptr<QEvent>(close.clone())});
}

Kept KeptKeys::kept(const QWidget& target, const QKeyEvent& key)
{
    QWidget* window = target.window();
    // A list that pops up from a box closes as the notice shows: what was typed into it is the box's.
    while (window && window->windowType() == Qt::Popup && window->parentWidget())
        window = window->parentWidget()->window();
    const bool own = window == &m_notice || window == m_behind;
    return {std::shared_ptr<QKeyEvent>(key.clone()), own, own ? nullptr : window};
}

} // namespace tarvel

#include "kept_keys.moc"
