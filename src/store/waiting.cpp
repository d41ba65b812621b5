#include "store/waiting.h"

#include "store/connection.h"
#include "store/store.h"

#include <QThread>
#include <QTimer>

namespace tarvel {

/// What the innermost of the requests and what only shows says.
struct UnderWay {
    bool asked = false;
    int loopLevel = 0; // a dialog's own event loop runs what nobody asked for, though a request opened it
    bool gaveUp = false;
    bool told = false;
    bool toldForThoseWithin = false;
};

namespace {

thread_local UnderWay now;
thread_local bool unseen = false;
thread_local bool unseenGaveUp = false; // for the rest of the run, which ends
thread_local WatchedWaits* watched = nullptr;
thread_local int writeAskedAt = -1; // the loop level of the write asked for: a dialog that it opens asks its own

int loopLevel()
{
    return QThread::currentThread()->loopLevel();
}

} // namespace

// One within a request of the same loop whose wait has given up is part of what that request tells: it tries once
// too; and it tells nothing where that request has told for it.
Request::Request()
    : m_outer(new UnderWay(
          std::exchange(now, {true, loopLevel(), underWay() && now.gaveUp, underWay() && now.toldForThoseWithin,
                              underWay() && now.toldForThoseWithin})))
{}

Request::~Request()
{
    const UnderWay inner = now;
    now = *m_outer;
    // What the command goes on to read tries once, since it has told. A request of a dialog's own event loop is one
    // of its own, made in the window that the command opened: the command waits as before once the dialog is over.
    if (inner.loopLevel == now.loopLevel) {
        now.gaveUp = now.gaveUp || inner.gaveUp;
        now.told = now.told || inner.told;
    }
}

bool Request::underWay()
{
    return now.asked && now.loopLevel == loopLevel();
}

bool Request::gaveUp()
{
    return now.gaveUp;
}

void Request::giveUp()
{
    now.gaveUp = true;
}

bool Request::hasTold()
{
    return now.told;
}

void Request::tell()
{
    now.told = true;
}

void Request::tellForThoseWithin()
{
    now.told = true;
    now.toldForThoseWithin = true;
}

void Request::toldForWhatFollows()
{
    if (now.told)
        tellForThoseWithin();
}

AskedWrite::AskedWrite() : m_outer(std::exchange(writeAskedAt, loopLevel())) {}

AskedWrite::~AskedWrite()
{
    writeAskedAt = m_outer;
}

namespace {

thread_local AskedWriteIfAny* writeIfAny = nullptr;

} // namespace

AskedWriteIfAny::AskedWriteIfAny() : m_outer(std::exchange(writeIfAny, this)), m_loopLevel(loopLevel()) {}

AskedWriteIfAny::~AskedWriteIfAny()
{
    writeIfAny = m_outer;
}

bool AskedWrite::underWay()
{
    return writeAskedAt == loopLevel() || (writeIfAny && writeIfAny->m_began && writeIfAny->m_loopLevel == loopLevel());
}

namespace {

std::function<void()>& undeclaredTold()
{
    static std::function<void()> told;
    return told;
}

} // namespace

void AskedWrite::onUndeclared(std::function<void()> told)
{
    undeclaredTold() = std::move(told);
}

void AskedWrite::beginning()
{
    if (writeIfAny && writeIfAny->m_loopLevel == loopLevel())
        writeIfAny->m_began = true;
    if (undeclaredTold() && Request::underWay() && !underWay() && !Unseen::underWay())
        undeclaredTold()();
}

Unseen::Unseen() : m_outer(std::exchange(unseen, true)) {}

Unseen::~Unseen()
{
    unseen = m_outer;
}

bool Unseen::underWay()
{
    return unseen;
}

bool Unseen::gaveUp()
{
    return unseenGaveUp;
}

void Unseen::giveUp()
{
    unseenGaveUp = true;
}

void Unseen::takeBack()
{
    unseenGaveUp = false;
}

Watching::Watching(WatchedWaits& waits) : m_outer(std::exchange(watched, &waits)) {}

Watching::~Watching()
{
    watched = m_outer;
}

WatchedWaits* Watching::here()
{
    return watched;
}

OnlyShowing::OnlyShowing() : m_asked(std::exchange(now.asked, false)) {}

OnlyShowing::~OnlyShowing()
{
    now.asked = m_asked;
}

Patience patienceNow(bool showing, bool foundBusy)
{
    // An end waits once in all: the windows that it closes, too, only glance once it has given up.
    if (Unseen::gaveUp())
        return Patience::Glance;
    if (Unseen::underWay())
        return Patience::Unseen;
    // A paint or a timer under a shown wait must neither hold the window up nor show another wait; what only shows
    // glances once, and then tries once while the file stays as busy as that glance found it, so that a screenful of
    // cells waits once in all; a request whose wait gave up tells once, and its further reads try once.
    if (showing || !Request::underWay() || Request::gaveUp())
        return showing || foundBusy || Request::underWay() ? Patience::AtOnce : Patience::Glance;
    return Patience::Shown;
}

void Waits::show(std::chrono::milliseconds after, Waiter waiter, std::chrono::milliseconds retry)
{
    m_shownAfter = after;
    Connection& connection = m_store.connection();
    connection.showWaits(
        after, [this, waiter](LockWait what, Connection::Blocker blocker, const std::function<Retry()>& again) {
            // While this one commits, the others are only reading, and the note names this one.
            waiter(what, blocker == Connection::Blocker::Writer ? m_note.writer() : QString(), again);
        });
    if (!m_retry) {
        m_retry = new QTimer(&m_store);
        QObject::connect(m_retry, &QTimer::timeout, &m_store, [&connection] {
            if (connection.inTransaction())
                return; // a commit that waits
            try {
                connection.run({"SELECT count(*) FROM sqlite_schema"}); // takes the read lock
            } catch (const Error&) {
            }
        });
        connection.onBusy([this](bool busy) {
            if (busy)
                return m_retry->start();
            m_retry->stop();
            QMetaObject::invokeMethod(&m_store, &Store::freeAgain, Qt::QueuedConnection);
        });
    }
    m_retry->setInterval(retry);
}

bool Waits::foundBusy() const
{
    return m_store.connection().foundBusy();
}

std::chrono::microseconds Waits::slept() const
{
    return m_store.connection().slept();
}

void Waits::setLockWait(std::chrono::milliseconds wait)
{
    m_store.connection().setLockWait(wait);
}

void Waits::setClock(const Clock& clock)
{
    m_clock = &clock;
    m_store.connection().useClock(clock);
}

void Waits::setWriterName(const QString& name)
{
    m_note.setName(name);
}

void Waits::claimNote()
{
    if (m_note.isNamed()) {
        const int version = fromValue<int>(m_store.connection().scalar({"PRAGMA data_version"}));
        m_note.claim(std::exchange(m_versionAtClaim, version) != version);
    }
}

void Waits::withdrawNote()
{
    m_note.withdraw(); // while the lock is still held, so that it is nobody else's note yet
}

} // namespace tarvel
