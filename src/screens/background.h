#pragma once

#include "core/error.h"
#include "store/background_work.h"
#include "ui/messages.h"

#include <QGuiApplication>
#include <QPointer>
#include <QThreadPool>

#include <memory>
#include <optional>

namespace tarvel {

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

} // namespace tarvel
