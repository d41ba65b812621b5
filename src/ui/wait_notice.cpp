// The notice «Подождите» of a read or write that waits for another workstation, and of work on a worker that has found
// the file held.

#include "store/background_work.h"
#include "store/waiting.h"
#include "ui/dialog.h"
#include "ui/kept_keys.h"
#include "ui/messages.h"
#include "ui/progress.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QProgressBar>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <optional>

namespace tarvel {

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
    markAsOnlyWaitedOn(dialog);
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
    retry.start(0);
    const bool written = dialog.runWithoutModality();
    if (failure || !written)
        typed.giveUp();
    if (failure)
        std::rethrow_exception(failure);
    if (!written && reads)
        throw Cancelled("Записи не прочитаны: ожидание отменено.");
    if (!written)
        throw NotSaved("Изменение не сохранено: ожидание отменено.");
}

} // namespace tarvel
