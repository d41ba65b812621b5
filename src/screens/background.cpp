#include "screens/background.h"

#include "store/store.h"
#include "store/writer_note.h"

#include <QScopeGuard>
#include <QTimer>

namespace tarvel {

using namespace std::chrono_literals;

namespace {

constexpr auto briefly = 40ms; // a look at the work, so that the wait paints in between

} // namespace

std::shared_ptr<WatchedWork> WatchedWork::begin(QObject* context, const Store& db)
{
    const auto watch = std::make_shared<WatchedWork>(db.waits().shownAfter(), db.path());
    auto* look = new QTimer(context);
    look->setObjectName("watchedWork");
    look->setInterval(std::max(watch->m_after, std::chrono::milliseconds(briefly)));
    QObject::connect(look, &QTimer::timeout, look, [look, watch] {
        if (watch->endsWithin(0ms) || watch->m_waits.foundHeld()) {
            look->deleteLater();
            watch->showWait();
        }
    });
    look->start();
    return watch;
}

WatchedWork::WatchedWork(std::chrono::milliseconds after, QString path)
    : m_after(after), m_path(std::move(path)), m_held(std::in_place), m_busyCursor(true)
{
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
}

void WatchedWork::end()
{
    {
        const std::lock_guard lock(m_mutex);
        m_ended = true;
    }
    m_ending.notify_all();
}

bool WatchedWork::endsWithin(std::chrono::milliseconds time)
{
    std::unique_lock lock(m_mutex);
    return m_ending.wait_for(lock, time, [this] { return m_ended; });
}

void WatchedWork::showWait()
{
    if (endsWithin(0ms))
        return;
    // What it waits for now is a person or the other workstation, over a window that has a button.
    m_held.reset();
    if (std::exchange(m_busyCursor, false))
        QGuiApplication::restoreOverrideCursor();
    m_showing = true;
    const auto noticeGone = qScopeGuard([this] { m_tryNow = nullptr; });
    try {
        // Over once the work's end has been handed over, so that what follows it comes as the notice goes.
        waitForWorkersLock(
            m_waits.waitsFor(), WriterNote(m_path).writer(), [this] { return m_taken ? Retry() : Retry(untilWoken); },
            [this](QObject&, const std::function<void()>& tryNow) { m_tryNow = tryNow; });
    } catch (const Cancelled&) {
        m_givenUp = true;
        m_waits.giveUp();
        m_held.emplace(); // while it gives up
    }
    m_showing = false;
    if (m_taken) {
        stopWatching();
        std::exchange(m_taken, {})(m_givenUp);
    }
}

void WatchedWork::takeEnd(std::function<void(bool givenUp)> taken)
{
    if (m_showing) {
        m_taken = std::move(taken);
        if (m_tryNow)
            m_tryNow();
        return;
    }
    stopWatching();
    taken(m_givenUp);
}

void WatchedWork::stopWatching()
{
    m_held.reset(); // what follows may wait for a person
    if (std::exchange(m_busyCursor, false))
        QGuiApplication::restoreOverrideCursor();
}

} // namespace tarvel
