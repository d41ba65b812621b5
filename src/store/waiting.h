#pragma once

#include "core/clock.h"
#include "store/lock_wait.h"
#include "store/writer_note.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

class QTimer;

namespace tarvel {

class Store;
struct UnderWay;

// How a statement of the window's store waits for a busy file is decided here, from what is under way on the window's
// side, and not by whoever runs it. What a person has asked for (a button, a menu entry, Enter in a search, a card's
// step, a cell's edit) waits behind the notice and is told once; everything else only shows what it reads (a paint,
// a count, a scroll, a timer, a list come to the front): it never holds the window up, shows what it could not read
// as not read, and reads it again when the store finds the file free (`Store::freeAgain`).

/// While it lives, what runs on this thread is a person's request. `attempt` opens one. What a dialog's own event
/// loop runs meanwhile is not, unless it opens a request of its own.
class Request {
public:
    Request();
    ~Request();
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    /// Whether a request is under way here, and not something within it that only shows what it reads.
    static bool underWay();
    /// Whether a wait of the request under way has given up: what it reads further tries once, so that it tells once.
    static bool gaveUp();
    static void giveUp();
    /// Whether the request under way, or one within it that its command made, has told that the file is busy.
    static bool hasTold();
    static void tell();
    /// Has told for the requests made within it too, as what a person typed while a wait that told gave up does, once
    /// it goes where it was typed: they tell nothing more.
    static void tellForThoseWithin();
    /// Where the request has told, what it goes on to do tells nothing more, as a button's act after the box that its
    /// press left first: the person knows that the file is busy.
    static void toldForWhatFollows();

private:
    std::unique_ptr<const UnderWay> m_outer;
};

/// While it lives, the request under way here in this event loop is a person's write, as a tick's, an entry's or a
/// typed value's: what it waits for is a write from its first look, though it reads first to prepare the write, so
/// that the notice says so and an end that cannot return to it knows that a write was lost.
class AskedWrite {
public:
    AskedWrite();
    ~AskedWrite();
    AskedWrite(const AskedWrite&) = delete;
    AskedWrite& operator=(const AskedWrite&) = delete;

    static bool underWay();

    /// Told of each write that begins on the window's thread within a person's request that has not said that it
    /// writes: the act's earlier waits said «Чтение», and an end within them knew of no write lost. For the check that
    /// every act that writes says so; none by default.
    static void onUndeclared(std::function<void()> told);
    /// Tells it, where the write now beginning is such a one.
    static void beginning();

private:
    int m_outer;
};

/// While it lives, a write that begins here in this event loop is a person's from then on, where what came before it
/// only read to find whether there was anything to write: a box left as it stood, whose hook works out anew what
/// follows from it and writes only what the file does not hold yet. Its reads wait as reads, and its write as the write
/// it is.
class AskedWriteIfAny {
public:
    AskedWriteIfAny();
    ~AskedWriteIfAny();
    AskedWriteIfAny(const AskedWriteIfAny&) = delete;
    AskedWriteIfAny& operator=(const AskedWriteIfAny&) = delete;

private:
    friend class AskedWrite;
    AskedWriteIfAny* m_outer;
    int m_loopLevel;
    bool m_began = false;
};

/// While it lives, what runs on this thread only shows what it reads, even within a request: a cell, a count.
class OnlyShowing {
public:
    OnlyShowing();
    ~OnlyShowing();
    OnlyShowing(const OnlyShowing&) = delete;
    OnlyShowing& operator=(const OnlyShowing&) = delete;

private:
    bool m_asked;
};

/// Why nobody asked for a step that a busy file may pass over. What a person did or chose never is: it is waited for
/// as their request, or kept until the file is free (`keepWritten`).
enum class Unasked {
    /// Only shows what the file holds, and what it could not read is read again once the file is free.
    ReadAgainWhenFree,
    /// Puts a record right by the program's own rules, again each time that it is shown.
    MendedWhenShown,
    /// Makes what the first write that needs it makes too.
    MadeWhenNeeded,
    /// Warns again of a value that a box was left holding as it stood, as it warned when the value was written.
    WarnsAgain,
};

/// Runs a step that nobody asked for, and passes it over when it fails: on a busy file it glances as what only shows
/// does, even within a request, since a wait behind the notice would end in nothing told.
template <class Step>
void passOver(Unasked, Step&& step)
{
    const OnlyShowing passedOver;
    tolerate(std::forward<Step>(step));
}

/// While it lives, what runs on this thread waits for a busy file as long as a write would, without a window: for what
/// must be written when no window can show one, as the farewell of a program whose display or desktop has gone.
class Unseen {
public:
    Unseen();
    ~Unseen();
    Unseen(const Unseen&) = delete;
    Unseen& operator=(const Unseen&) = delete;

    static bool underWay();
    /// Whether such a wait has given up, the file held past it: what follows only glances, so that an end waits once
    /// in all, however much it has to write.
    static bool gaveUp();
    static void giveUp();
    /// An end tried within a run that goes on is over: waits are as before it.
    static void takeBack();

private:
    bool m_outer;
};

/// What a window that waits on a worker without a window of its own learns of the worker's waits for another
/// workstation: whether it has found the file held, so that the window can say so, and a way to have it give up.
/// Safe to use from both threads.
class WatchedWaits {
public:
    bool foundHeld() const { return m_foundHeld; }
    /// Whether a wait ran out of patience with the file still held, the job's failure that follows being that.
    bool gaveUp() const { return m_gaveUp; }
    /// What was found held last.
    LockWait waitsFor() const { return m_waitsFor; }
    void giveUp() { m_givenUp = true; }

private:
    friend class Connection;
    std::atomic<bool> m_foundHeld = false;
    std::atomic<LockWait> m_waitsFor = LockWait::Read;
    std::atomic<bool> m_givenUp = false;
    std::atomic<bool> m_gaveUp = false;
};

/// While it lives, every connection's waits for a busy file on this thread tell `watched`, and give up when asked.
class Watching {
public:
    explicit Watching(WatchedWaits& watched);
    ~Watching();
    Watching(const Watching&) = delete;
    Watching& operator=(const Watching&) = delete;

    static WatchedWaits* here();

private:
    WatchedWaits* m_outer;
};

/// How a statement of the window's store waits for a busy file now.
enum class Patience {
    Unseen, // as long as a write would, without a window
    AtOnce, // tries once
    Glance, // for far less than a turn of the event loop
    Shown, // behind the notice, once it has waited a while unseen
};
/// Taken from what is under way here, for a statement that is not a read inside a transaction, which holds its lock
/// already: `showing` while a wait of this store shows, `foundBusy` while its last statement found the file busy.
Patience patienceNow(bool showing, bool foundBusy);

/// How the store waits for a busy file, and how this workstation is named to the others while it writes, so that
/// theirs can say whom they wait for.
class Waits {
public:
    /// Told what waits and the last workstation that began a write, when known; returns when `again` has succeeded,
    /// and throws to give up.
    using Waiter = std::function<void(LockWait what, const QString& writer, const std::function<Retry()>& again)>;
    static constexpr std::chrono::milliseconds defaultRetry{250};

    Waits(Store& store, WriterNote note) : m_store(store), m_note(std::move(note)) {}
    Q_DISABLE_COPY_MOVE(Waits)

    /// Makes this the window's store, whose waits for a busy file are decided by what is under way (`Request`): a
    /// read or write of a person's request that has waited `after` for another workstation goes on waiting in
    /// `waiter`, which may run the event loop; anything else waits far less than a turn of the event loop, and
    /// throws Busy. While something has found the file busy, the store looks every `retry` whether it is free, and
    /// then tells `freeAgain`. Only for a store that is used on the interface thread.
    void show(std::chrono::milliseconds after, Waiter waiter, std::chrono::milliseconds retry = defaultRetry);
    /// Whether the last statement found the file busy, and none has found it free since.
    bool foundBusy() const;
    /// How long a statement of a person's request waits unseen before its wait shows.
    std::chrono::milliseconds shownAfter() const { return m_shownAfter; }
    /// How long the window's statements have slept in all for other programs' locks: what they held the window up.
    std::chrono::microseconds slept() const;
    /// How long a statement waits for the lock at most.
    void setLockWait(std::chrono::milliseconds wait);
    /// What the waits of this store's connections, its readers' too, are measured by and sleep by. Before they begin.
    void setClock(const Clock& clock);
    const Clock& clock() const { return *m_clock; }
    /// How this workstation is named to the others while it writes; empty for not at all.
    void setWriterName(const QString& name);

private:
    friend class Writing;
    friend class Copies;

    /// At the outermost transaction's start: names this workstation, where it is named.
    void claimNote();
    /// When that transaction is given up.
    void withdrawNote();

    Store& m_store;
    WriterNote m_note;
    std::atomic<const Clock*> m_clock = &Clock::system(); // read by the readers' threads
    int m_versionAtClaim = -1; // others' commits change it
    std::chrono::milliseconds m_shownAfter{0};
    QTimer* m_retry = nullptr; // while the file is found busy
};

} // namespace tarvel
