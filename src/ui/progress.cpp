#include "ui/progress.h"

#include "store/pending.h"
#include "store/waiting.h"
#include "ui/dialog.h"
#include "ui/kept_keys.h"
#include "ui/messages.h"

#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QThread>

namespace tarvel {

QProgressBar& busyBar(const QString& name)
{
    auto* bar = new QProgressBar;
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setAccessibleName(name);
    bar->setMinimumWidth(360);
    return *bar;
}

namespace {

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

/// The waits of the jobs behind the progress windows now, the innermost last: the window's thread's.
std::vector<WatchedWaits*> jobsWaits;

/// `cancel`, where the work can be stopped, is also what closing the window does; `stop`, where a job without that
/// button can be stopped, is what the end of the run does.
void runBehindProgress(const QString& text, const std::function<void(const Progress&)>& job, Button* cancel = nullptr,
                       const Action& stop = {})
{
    Dialog dialog("progress", "Подождите");
    markAsOnlyWaitedOn(dialog);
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
    WatchedWaits waits;
    jobsWaits.push_back(&waits);
    const QScopeGuard notWaited([&waits] { std::erase(jobsWaits, &waits); });
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        const Watching watching(waits);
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
    const bool cutShort = dialog.exec() != QDialog::Accepted;
    if (cutShort) {
        if (cancel)
            cancel->click();
        else if (stop)
            stop();
        // A job that waits for a busy file gives up at once, as the end's own writes would.
        waits.giveUp();
    }
    worker->wait();
    // Its wait was the end's one wait: what the end writes then only glances.
    if (cutShort && waits.foundHeld() && failure)
        Unseen::giveUp();
    // Told as it fails, its give-up is the one wait of an end that comes before the file is found free.
    if (!cutShort && waits.gaveUp() && failure)
        noteAJobGaveUpPastAWait();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

bool giveUpTheJobsWaits()
{
    bool held = false;
    for (WatchedWaits* waits : jobsWaits) {
        waits->giveUp();
        held = held || waits->foundHeld();
    }
    return held;
}

void waitFor(const QString& text, const Action& job)
{
    waitFor(text, [&](const Progress&) { job(); });
}

void waitFor(const QString& text, const std::function<void(const Progress&)>& job)
{
    runBehindProgress(text, job);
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

} // namespace tarvel
