#include "core/error.h"
#include "ui/dialog.h"
#include "ui/messages.h"

#include <QLabel>
#include <QProgressBar>
#include <QThread>

namespace tarvel {

namespace {

void runBehindProgress(const QString& text, const std::function<void(const Progress&)>& job, const Items& footer = {})
{
    Dialog dialog("progress", "Подождите");
    QLabel& step = hint({});
    auto* bar = new QProgressBar;
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setAccessibleName(text);
    bar->setMinimumWidth(360);
    dialog.setContent(VBox{text, bar, step}, footer);
    dialog.removeCloseBox();

    const Progress progress = [&](const QString& doing, int done, int total) {
        QMetaObject::invokeMethod(&dialog, [&step, bar, doing, done, total] {
            step.setText(doing);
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
    dialog.exec();
    worker->wait();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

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
        runBehindProgress(text, [&](const Progress&) { job(stop.get_token()); },
                          {button("Отмена", [&] { stop.request_stop(); })});
    } catch (const Error&) {
        if (!stop.stop_requested())
            throw;
    }
    return !stop.stop_requested();
}

} // namespace tarvel
