#pragma once

#include "core/error.h"
#include "store/background_work.h"
#include "store/waiting.h"
#include "ui/messages.h"

#include <QGuiApplication>
#include <QPointer>
#include <QThreadPool>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

namespace tarvel {

class Store;

/// Runs `work` on a thread of its own under a busy cursor, so that the window goes on turning meanwhile, and then
/// gives its result to `then` on the interface thread, unless `context` is gone by then. A failure of either is
/// shown as any other. `ended` runs there first, whether the work failed or not: for a screen that stands still
/// while it waits for the work.
template <class Work, class Then, class Ended>
void inBackground(QObject* context, Work work, Then then, Ended ended)
{
    using Result = decltype(work());
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    auto held = std::make_shared<BackgroundWork>();
    QThreadPool::globalInstance()->start([work = std::move(work), then = std::move(then), ended = std::move(ended),
                                          context = QPointer(context), held]() mutable {
        std::optional<Result> result;
        QString failure;
        try {
            result.emplace(work());
        } catch (const Error& error) {
            failure = error.message();
        }
        QMetaObject::invokeMethod(
            context,
            [then = std::move(then), ended = std::move(ended), result = std::move(result), failure, held]() mutable {
                QGuiApplication::restoreOverrideCursor();
                held.reset(); // what `then` shows may wait for a person
                attempt([&] {
                    ended();
                    if (!result)
                        throw Error(failure);
                    then(std::move(*result));
                });
            },
            Qt::QueuedConnection);
    });
}

template <class Work, class Then>
void inBackground(QObject* context, Work work, Then then)
{
    inBackground(context, std::move(work), std::move(then), [] {});
}

/// Work on a worker that a person waits for, as the window watches it: under a busy cursor, and once the work has
/// found the file held by another workstation for as long as the window's store waits unseen, behind the same wait
/// as that store's, until the work ends. Its "Отмена" has the work give up.
class WatchedWork {
public:
    /// Watches from now on, on the interface thread, while `context` lives.
    static std::shared_ptr<WatchedWork> begin(QObject* context, const Store& db);
    WatchedWork(std::chrono::milliseconds after, QString path);
    Q_DISABLE_COPY_MOVE(WatchedWork)

    WatchedWaits& waits() { return m_waits; }
    /// On the worker, as the work ends.
    void end();
    /// On the interface thread: `taken` once the wait shown is over, if one shows, told whether the person gave the
    /// work up there.
    void takeEnd(std::function<void(bool givenUp)> taken);

private:
    bool endsWithin(std::chrono::milliseconds time);
    void showWait();
    void stopWatching();

    std::chrono::milliseconds m_after;
    QString m_path;
    WatchedWaits m_waits;
    std::mutex m_mutex;
    std::condition_variable m_ending;
    bool m_ended = false; // under the mutex
    std::function<void()> m_tryNow; // while the wait shows
    std::optional<BackgroundWork> m_held;
    bool m_busyCursor = false;
    bool m_showing = false;
    bool m_givenUp = false;
    std::function<void(bool givenUp)> m_taken; // while the wait shows
};

/// `inBackground` for work that a person waits for, which reads `db`'s file on a store of its own: its waits for
/// another workstation show as `db`'s do (`WatchedWork`). Where the person gives the wait up, only `ended` follows.
template <class Work, class Then, class Ended>
void askedInBackground(QObject* context, const Store& db, Work work, Then then, Ended ended)
{
    using Result = decltype(work());
    const std::shared_ptr<WatchedWork> watch = WatchedWork::begin(context, db);
    QThreadPool::globalInstance()->start([work = std::move(work), then = std::move(then), ended = std::move(ended),
                                          context = QPointer(context), watch]() mutable {
        std::optional<Result> result;
        QString failure;
        {
            const Watching watching(watch->waits());
            try {
                result.emplace(work());
            } catch (const Error& error) {
                failure = error.message();
            }
        }
        watch->end();
        auto finish = [then = std::move(then), ended = std::move(ended), result = std::move(result),
                       failure](bool givenUp) mutable {
            attempt([&] {
                ended();
                if (givenUp)
                    return;
                if (!result)
                    throw Error(failure);
                then(std::move(*result));
            });
        };
        const auto finishing = std::make_shared<decltype(finish)>(std::move(finish));
        QMetaObject::invokeMethod(
            context, [watch, finishing] { watch->takeEnd([finishing](bool givenUp) { (*finishing)(givenUp); }); },
            Qt::QueuedConnection);
    });
}

} // namespace tarvel
