#include "core/error.h"
#include "store/background_work.h"
#include "store/waiting.h"
#include "ui/activation.h"
#include "ui/dialog.h"
#include "ui/key_relay.h"
#include "ui/messages.h"
#include "ui/typing.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <deque>
#include <optional>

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

void markAsMessage(QWidget& window)
{
    window.setProperty(message, true);
}

namespace {

QProgressBar& busyBar(const QString& name)
{
    auto* bar = new QProgressBar;
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setAccessibleName(name);
    bar->setMinimumWidth(360);
    return *bar;
}

/// A step's text, shortened in its middle to the window's width: a long file name must not widen the window.
class StepLabel : public QLabel {
public:
    StepLabel() { setProperty("role", "hint"); }

    void showStep(const QString& text)
    {
        m_text = text;
        setToolTip(text);
        elide();
    }
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }
    QSize sizeHint() const override { return {0, QLabel::sizeHint().height()}; }

private:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        elide();
    }
    void elide() { setText(fontMetrics().elidedText(m_text, Qt::ElideMiddle, width())); }

    QString m_text;
};

/// `cancel`, where the work can be stopped, is also what closing the window does; `stop`, where a job without that
/// button can be stopped, is what the end of the run does.
void runBehindProgress(const QString& text, const std::function<void(const Progress&)>& job, Button* cancel = nullptr,
                       const Action& stop = {})
{
    Dialog dialog("progress", "Подождите");
    dialog.setProperty(onlyWaitedOn, true);
    auto& step = *new StepLabel;
    QProgressBar* bar = &busyBar(text);
    dialog.setContent(VBox{text, bar, step}, cancel ? Items{*cancel} : Items{});
    if (cancel)
        dialog.removeCloseBox(*cancel);
    else
        dialog.removeFrame();

    const Progress progress = [&](const QString& doing, int done, int total) {
        QMetaObject::invokeMethod(&dialog, [&step, bar, doing, done, total] {
            step.showStep(doing);
            bar->setMaximum(total);
            bar->setValue(done);
        });
    };
    std::exception_ptr failure;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            job(progress);
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QObject::connect(worker.get(), &QThread::finished, &dialog, &QDialog::accept);
    worker->start();
    // Left before the job ended and not by its button, the event loop is ending the run: the job is stopped as the
    // button would stop it, so that the end comes as soon as the job lets it.
    if (dialog.exec() != QDialog::Accepted) {
        if (cancel)
            cancel->click();
        else if (stop)
            stop();
    }
    worker->wait();
    if (failure)
        std::rethrow_exception(failure);
}

/// A key typed while a wait was under way, or a click that moved the focus meanwhile, with where it was typed.
struct Kept {
    std::shared_ptr<QKeyEvent> key; // none for a click
    bool own; // typed into the waiting command's window or the notice: it goes where the command's keys go
    QPointer<QWidget> into; // else the window typed into, the widget that a click gave the focus, or the one released
    std::shared_ptr<QMouseEvent> release = {}; // of a click whose press came before the wait, as it moved the focus
};
using Keys = std::deque<Kept>;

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

/// Keys kept while a wait was under way, on their way on once it is over, in the order typed, as they would have gone
/// had the file been free. Those typed into another window go there, and a click that moved the focus moves it in its
/// turn. The command's own go to the window that it opens next (a picker, a card, a dialog), once that window has its
/// focus; else, once the command is over, to the window behind the wait. Each key goes in its turn to the widget that
/// then has the focus there: a cell's box that opens then gets what follows. After a wait that gave up, the command's
/// own go only into the box whose typing waited, once the command is over, as part of what has been told: what they
/// ask tries once and tells nothing more, and is read once the file is free. It lives only until its keys are on.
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
        : QObject(qApp), m_keys(std::move(keys)), m_window(behind), m_level(level), m_afterGivingUp(afterGivingUp)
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

    /// A window that the command opened takes those typed for it, but a message never: it would be answered unseen,
    /// so they go on where they were typed once the command is over.
    static bool takesKeys(const QWidget& window)
    {
        return window.isWindow() && !window.property(onlyWaitedOn).toBool() && !window.property(message).toBool()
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
        if (type == QEvent::Show && widget && takesKeys(*widget)) {
            m_window = widget; // what follows goes to the window opened last
            m_opened = true;
            later(&KeysAhead::beginIfDue);
        } else if (type == QEvent::FocusIn && m_opened && widget && widget->window() == m_window) {
            later(&KeysAhead::beginIfDue); // as the window that it opened comes to the front
        }
        return false;
    }

    /// Once it is known where the keys go: the window opened, as soon as it has its focus, else the window behind,
    /// once the command has ended.
    void beginIfDue()
    {
        if (m_delivering)
            return;
        if (m_opened && !m_window)
            m_opened = false; // closed before it took them
        const bool due =
            m_opened ? m_window->focusWidget() != nullptr : QThread::currentThread()->loopLevel() <= m_level;
        if (!due)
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
        if (kept.release)
            return release(kept);
        // What the command opened meanwhile blocks the window that they were typed into, as it would have blocked the
        // click into it with the file free: the keys go where the command's own go, and are not the box's.
        const bool blocked = kept.key && kept.into && blockedByModal(*kept.into->window());
        if (!kept.own && !blocked)
            return deliverElsewhere(kept);
        const std::shared_ptr<QKeyEvent>& key = kept.key;
        if (m_afterGivingUp && blocked)
            return;
        if (m_afterGivingUp) {
            // Part of what the wait that gave up has told: it tries once and tells nothing more.
            const Request told;
            Request::giveUp();
            Request::tellForThoseWithin();
            if (m_window)
                QApplication::sendEvent(m_window, key.get());
            return;
        }
        QWidget* window = m_window && m_window->isVisible() ? m_window.data() : frontWindow();
        if (QWidget* focus = window ? window->focusWidget() : nullptr)
            QApplication::sendEvent(focus, key.get());
    }

    /// Ends the click whose press the wait came within, as it would have ended with the file free, unless what the
    /// command opened meanwhile blocks its window: a check box is ticked, a button acts.
    static void release(const Kept& kept)
    {
        if (!kept.into || !kept.into->isVisible() || blockedByModal(*kept.into->window()))
            return;
        const QPointF global = kept.release->globalPosition();
        QMouseEvent event(QEvent::MouseButtonRelease, kept.into->mapFromGlobal(global), global, kept.release->button(),
                          kept.release->buttons(), kept.release->modifiers());
        QApplication::sendEvent(kept.into, &event);
    }

    /// Into another window than the command's, unless it has closed meanwhile.
    static void deliverElsewhere(const Kept& kept)
    {
        if (!kept.into || !kept.into->isVisible())
            return;
        if (!kept.key) {
            if (blockedByModal(*kept.into->window()))
                return; // by what the command opened meanwhile, which would have dropped the click
            kept.into->window()->activateWindow(); // as the click did
            kept.into->setFocus(Qt::MouseFocusReason);
        } else if (QWidget* focus = kept.into->focusWidget()) {
            QApplication::sendEvent(focus, kept.key.get());
        }
    }

    Keys m_keys;
    QPointer<QWidget> m_window; // after giving up, the box
    int m_level;
    bool m_afterGivingUp;
    bool m_opened = false;
    bool m_delivering = false;
};

/// Every key typed while a wait is under way takes this one way: kept with the window that it was typed into, and sent
/// on once the wait is over, in the order typed (`KeysAhead`). Those typed into the notice, or into the window behind
/// it, are meant for that window, where the person goes on typing, or for what the waiting command opens. Escape still
/// gives the wait up.
class KeptKeys : public QObject {
public:
    explicit KeptKeys(const QWidget& notice)
        : m_notice(notice), m_behind(notice.parentWidget() ? notice.parentWidget()->window() : nullptr),
          m_typedInto(AnsweringTyping::box()), m_active(QApplication::activeWindow()),
          m_level(std::max(QThread::currentThread()->loopLevel(), 1)), m_keys(KeysAhead::takePending()),
          m_relayed(notice)
    {
        qApp->installEventFilter(this);
    }
    ~KeptKeys() override
    {
        qApp->removeEventFilter(this);
        if (!m_gaveUp)
            giveTheKeyboardBack(); // else the message that tells of it takes it
        if (m_gaveUp)
            KeysAhead::sendAfterGivingUp(std::move(m_keys), m_typedInto, m_level);
        else
            KeysAhead::sendOn(std::move(m_keys), m_behind, m_level);
    }
    KeptKeys(const KeptKeys&) = delete;
    KeptKeys& operator=(const KeptKeys&) = delete;

    /// The wait gave up or was cancelled. What was typed meanwhile into the box whose typing waits is still the box's;
    /// the rest was meant for what did not happen, such as a window that the command was to open, and is dropped.
    void giveUp() { m_gaveUp = true; }

    /// Takes the keys typed while the statement waited before the notice shows: once it shows, they would come to a
    /// window that it blocks, which drops them. A click meanwhile acts only as far as it moves the focus, in its turn
    /// among the keys; the rest of it is dropped, as the notice would drop it. But a release whose press came before
    /// the wait, whose move of the focus the wait came within (a box left reads or writes), ends that click in its
    /// turn: else the click that ticks a check box or presses a button as it leaves such a box would be lost.
    void takeTypedBefore()
    {
        const QScopedValueRollback dropping(m_droppingClicks, true);
        // What the display server sent comes in more than one turn: read first, then delivered.
        QAbstractEventDispatcher* const events = QAbstractEventDispatcher::instance();
        for (int turn = 0; turn < 8 && events->processEvents(QEventLoop::AllEvents); ++turn) {
        }
    }

private:
    /// The window that the notice took the keyboard from has it again at once, not once the display server says so: a
    /// move into another box that the wait came within goes on as it would have with the file free (Tab selects what
    /// the box holds, so that the keys that follow replace it), and not as the window coming back to the front.
    void giveTheKeyboardBack() const
    {
        const QWidget* now = QApplication::activeWindow();
        if (m_active && m_active->isVisible() && (!now || now == &m_notice) && !blockedByModal(*m_active))
            activateAtOnce(m_active);
    }

    static bool isClick(QEvent::Type type)
    {
        return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
               || type == QEvent::MouseButtonDblClick || type == QEvent::Wheel;
    }

    /// What a click moves the focus to, as Qt's own rule has it: the widget, or the nearest around it in its window,
    /// that takes the focus by a click, unless a modal window blocks it.
    static QWidget* focusedByClick(QWidget& clicked)
    {
        QWidget* taker = &clicked;
        while (!(taker->focusPolicy() & Qt::ClickFocus) && !taker->isWindow())
            taker = taker->parentWidget();
        if (!(taker->focusPolicy() & Qt::ClickFocus) || !taker->isEnabled() || blockedByModal(*taker->window()))
            return nullptr;
        return taker;
    }

    /// The widget that a press or a release is for: the display server's comes to the window first, which is where it
    /// is dropped.
    static QWidget* clicked(QObject& watched, const QMouseEvent& click)
    {
        if (auto* widget = qobject_cast<QWidget*>(&watched))
            return widget;
        const auto* window = qobject_cast<const QWindow*>(&watched);
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (window && top->windowHandle() == window) {
                QWidget* at = top->childAt(click.position().toPoint());
                return at ? at : top;
            }
        }
        return nullptr;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        auto* widget = qobject_cast<QWidget*>(watched); // and not its window as well
        if (m_droppingClicks && isClick(type)) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            QWidget* target = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
                                  ? clicked(*watched, *mouse)
                                  : nullptr;
            if (type == QEvent::MouseButtonPress) {
                m_pressed |= mouse->button();
                if (QWidget* focused = target ? focusedByClick(*target) : nullptr)
                    m_keys.push_back({nullptr, false, focused});
            } else if (type == QEvent::MouseButtonRelease && target && !(m_pressed & mouse->button())) {
                m_keys.push_back({nullptr, false, target, std::shared_ptr<QMouseEvent>(mouse->clone())});
            }
            return true;
        }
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

    Kept kept(const QWidget& target, const QKeyEvent& key)
    {
        QWidget* window = target.window();
        if (window == &m_notice)
            window = m_relayed.typedInto(key); // where the display server sent it, if it was relayed
        // A list that pops up from a box closes as the notice shows: what was typed into it is the box's.
        while (window && window->windowType() == Qt::Popup && window->parentWidget())
            window = window->parentWidget()->window();
        const bool own = !window || window == &m_notice || window == m_behind;
        return {std::shared_ptr<QKeyEvent>(key.clone()), own, own ? nullptr : window};
    }

    const QWidget& m_notice;
    QPointer<QWidget> m_behind;
    QPointer<QWidget> m_typedInto;
    QPointer<QWidget> m_active; // as the wait began
    // The command's, which the wait's own loop runs above; before the program's loop runs, its first turn ends the
    // command.
    int m_level;
    Keys m_keys;
    KeysToTheNotice m_relayed; // typed before it took the keyboard
    bool m_gaveUp = false;
    bool m_droppingClicks = false;
    Qt::MouseButtons m_pressed; // since the wait began
};

} // namespace

void waitFor(const QString& text, const Action& job)
{
    waitFor(text, [&](const Progress&) { job(); });
}

void waitFor(const QString& text, const std::function<void(const Progress&)>& job)
{
    runBehindProgress(text, job);
}

void waitQuietly(const Action& job, WatchedWaits& watched, std::chrono::milliseconds after,
                 const std::function<QString()>& writer)
{
    using namespace std::chrono_literals;
    constexpr auto briefly = 40ms; // a look at the job, so that the notice paints in between
    std::optional<BackgroundWork> held(std::in_place);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    auto busyCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    std::exception_ptr failure;
    std::atomic<bool> ended = false; // before `finished`, which comes before the thread counts as finished
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            job();
        } catch (...) {
            failure = std::current_exception();
        }
        ended = true;
    }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    // A job that has found the file held says so after the while that the window's own waits keep quiet.
    constexpr int foundHeld = 1;
    QTimer look;
    look.setInterval(after);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (watched.foundHeld())
            loop.exit(foundHeld);
        look.setInterval(std::max(after, std::chrono::milliseconds(briefly)));
    });
    worker->start();
    look.start();
    if (loop.exec(QEventLoop::ExcludeUserInputEvents) == foundHeld && !worker->isFinished()) {
        // What it waits for now is a person or the other workstation.
        held.reset();
        busyCursor.dismiss();
        QGuiApplication::restoreOverrideCursor(); // over a window that has a button
        try {
            waitForWorkersLock(
                LockWait::Read, writer(), [&] { return ended ? Retry() : Retry(untilWoken); },
                [&](QObject& notice, const std::function<void()>& tryNow) {
                    QObject::connect(worker.get(), &QThread::finished, &notice, tryNow);
                });
        } catch (const Cancelled&) {
            watched.giveUp();
            worker->wait();
            throw;
        }
    }
    worker->wait();
    if (failure)
        std::rethrow_exception(failure);
}

bool waitUnlessCancelled(const QString& text, const std::function<void(std::stop_token)>& job)
{
    std::stop_source stop;
    try {
        runBehindProgress(
            text, [&](const Progress&) { job(stop.get_token()); }, &button("Отмена", [&] { stop.request_stop(); }));
    } catch (const Error&) {
        if (!stop.stop_requested())
            throw;
    }
    return !stop.stop_requested();
}

void waitUnlessEnding(const QString& text, const std::function<void(std::stop_token)>& job)
{
    std::stop_source stop;
    runBehindProgress(text, [&](const Progress&) { job(stop.get_token()); }, nullptr, [&stop] { stop.request_stop(); });
}

void waitForLock(LockWait what, const QString& writer, const std::function<Retry()>& again)
{
    waitForWorkersLock(what, writer, again, [](QObject&, const std::function<void()>&) {});
}

void waitForWorkersLock(LockWait what, const QString& writer, const std::function<Retry()>& again,
                        const std::function<void(QObject& notice, const std::function<void()>& tryNow)>& wake)
{
    const bool reads = what == LockWait::Read;
    const QString text =
        QString(reads ? "Чтение" : "Изменение") + " ждёт, пока другое рабочее место закончит запись в базу данных.";
    Dialog dialog("lockwait", "Подождите");
    dialog.setProperty(onlyWaitedOn, true);
    Button& cancel = dialog.closeButton("Отмена");
    cancel.setFocusPolicy(Qt::NoFocus); // Enter and Space typed meanwhile are meant for the window behind
    cancel.setAutoDefault(false);
    dialog.setContent(VBox{text, &busyBar(text),
                           hint(writer.isEmpty() ? QString() : "Последним запись начинало рабочее место: " + writer)},
                      {Stretch{}, cancel});
    std::exception_ptr failure;
    QTimer retry;
    retry.setSingleShot(true);
    retry.setTimerType(Qt::PreciseTimer);
    QObject::connect(&retry, &QTimer::timeout, &dialog, [&] {
        if (failure || dialog.result() == QDialog::Accepted)
            return; // a wake after the end
        try {
            const Retry next = again();
            if (!next)
                return dialog.accept();
            if (*next != untilWoken)
                retry.start(std::chrono::ceil<std::chrono::milliseconds>(*next));
        } catch (...) {
            failure = std::current_exception();
            dialog.reject();
        }
    });
    wake(dialog, [&retry] { retry.start(0); });
    KeptKeys typed(dialog);
    typed.takeTypedBefore();
    retry.start(0);
    const bool written = dialog.run();
    if (failure || !written)
        typed.giveUp();
    if (failure)
        std::rethrow_exception(failure);
    if (!written)
        throw Cancelled(reads ? "Записи не прочитаны: ожидание отменено."
                              : "Изменение не сохранено: ожидание отменено.");
}

} // namespace tarvel

#include "progress.moc"
