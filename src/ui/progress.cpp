#include "core/error.h"
#include "store/background_work.h"
#include "ui/dialog.h"
#include "ui/messages.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QThread>
#include <QTimer>

namespace tarvel {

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

/// `cancel`, where the work can be stopped, is also what closing the window does.
void runBehindProgress(const QString& text, const std::function<void(const Progress&)>& job, Button* cancel = nullptr)
{
    Dialog dialog("progress", "Подождите");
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
    if (dialog.exec() != QDialog::Accepted && cancel)
        cancel->click();
    worker->wait();
    if (failure)
        std::rethrow_exception(failure);
}

/// Keys typed while a wait shows are meant for the window behind it, where the person goes on typing: kept, they go
/// on to the widget that has its focus once the wait is over, in the order typed, unless it gave up. Escape still gives
/// the wait up.
class KeptKeys : public QObject {
public:
    explicit KeptKeys(const QWidget& notice)
        : m_notice(notice), m_behind(notice.parentWidget() ? notice.parentWidget()->window() : nullptr)
    {
        qApp->installEventFilter(this);
    }
    ~KeptKeys() override
    {
        qApp->removeEventFilter(this);
        // Each key in its turn, once what the wait ended has run: a cell's box that opens then gets what follows.
        for (std::shared_ptr<QKeyEvent>& key : m_keys) {
            QMetaObject::invokeMethod(
                qApp,
                [behind = m_behind, key = std::move(key)] {
                    if (QWidget* focus = behind ? behind->focusWidget() : nullptr)
                        QApplication::sendEvent(focus, key.get());
                },
                Qt::QueuedConnection);
        }
    }
    KeptKeys(const KeptKeys&) = delete;
    KeptKeys& operator=(const KeptKeys&) = delete;

    /// A wait that gives up tells so once: what was typed meanwhile was meant for what did not happen.
    void drop() { m_keys.clear(); }

    /// Takes the keys typed while the statement waited before the notice shows: once it shows, they would come to a
    /// window that it blocks, which drops them. A click meanwhile is dropped, as the notice would drop it.
    void takeTypedBefore()
    {
        const QScopedValueRollback dropping(m_droppingClicks, true);
        QCoreApplication::processEvents();
    }

private:
    static bool isClick(QEvent::Type type)
    {
        return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
               || type == QEvent::MouseButtonDblClick || type == QEvent::Wheel;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (m_droppingClicks && isClick(type))
            return true;
        const auto* widget = qobject_cast<const QWidget*>(watched); // and not its window as well
        if (!widget || (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && widget->window() == &m_notice)
            return false;
        if (type == QEvent::ShortcutOverride)
            event->accept(); // no shortcut acts now: the key comes to be kept
        else
            m_keys.emplace_back(key->clone());
        return true;
    }

    const QWidget& m_notice;
    QPointer<QWidget> m_behind;
    std::vector<std::shared_ptr<QKeyEvent>> m_keys;
    bool m_droppingClicks = false;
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

void waitQuietly(const Action& job)
{
    const BackgroundWork held;
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    std::exception_ptr failure;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            job();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    QGuiApplication::restoreOverrideCursor();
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

void waitForLock(LockWait what, const QString& writer, const std::function<bool()>& again)
{
    const bool reads = what == LockWait::Read;
    const QString text =
        QString(reads ? "Чтение" : "Изменение") + " ждёт, пока другое рабочее место закончит запись в базу данных.";
    Dialog dialog("lockwait", "Подождите");
    Button& cancel = dialog.closeButton("Отмена");
    cancel.setFocusPolicy(Qt::NoFocus); // Enter and Space typed meanwhile are meant for the window behind
    cancel.setAutoDefault(false);
    dialog.setContent(VBox{text, &busyBar(text),
                           hint(writer.isEmpty() ? QString() : "Последним запись начинало рабочее место: " + writer)},
                      {Stretch{}, cancel});
    std::exception_ptr failure;
    QTimer retry;
    QObject::connect(&retry, &QTimer::timeout, &dialog, [&] {
        try {
            if (!again())
                return;
            retry.stop();
            dialog.accept();
        } catch (...) {
            retry.stop();
            failure = std::current_exception();
            dialog.reject();
        }
    });
    KeptKeys typed(dialog);
    typed.takeTypedBefore();
    retry.start(0); // each try waits a little itself
    const bool written = dialog.run();
    if (failure || !written)
        typed.drop();
    if (failure)
        std::rethrow_exception(failure);
    if (!written)
        throw Cancelled(reads ? "Записи не прочитаны: ожидание отменено."
                              : "Изменение не сохранено: ожидание отменено.");
}

} // namespace tarvel
