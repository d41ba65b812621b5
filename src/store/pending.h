#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tarvel {

// What the store holds that a person did and the file does not hold yet, for the end of a run to finish: what it has
// put off, the kept values and the rows of the event log, the write that waits for a busy file, and what a way out
// could not write. Whether an end that asks nothing has begun is told here too, since a wait decides by it.

/// What could not be written: where it was typed (the window's title and the field's caption) and the value, or what
/// else it was, and why.
struct Unwritten {
    QString window;
    QString field;
    QString fieldIs = "поле"; // the word that names the field: a box's or a tick's, or a button's
    QString value;
    QString why;
    bool lasts = true; // false where a later try may write it, the file held past the wait
    /// Where given, whether a later try of the same end wrote it after all, before the end said it.
    std::function<bool()> writtenSince;

    /// The line that says it, on standard error and to a person.
    QString line() const;
};

/// What a store has put off, the kept values and the rows of the event log, while `owner` lives: `writeAll` tries
/// each once more under the patience under way, keeps those that the file stays busy for, and returns what it could
/// not write; `keptPastAWait` says whether any of it is a person's choice that the file kept back past a wait.
void countPutOff(const void* owner, std::function<std::vector<Unwritten>()> writeAll,
                 std::function<bool()> keptPastAWait);
void forgetPutOff(const void* owner);
/// Tries what every store has put off once more; returns what stays unwritten.
std::vector<Unwritten> writePutOff();
/// Whether a store keeps a person's choice that the file kept back past a wait: the person has waited once already.
bool putOffPastAWait();

/// A wait of the window's store gave up past the wait, and was told, and nothing has found the file free since, while
/// `stands`: the person has waited once already. Told by the connection that waited, which takes it back as it goes.
void noteGivenUpPastAWait(const void* connection, bool stands);
/// A job on a worker gave up past its wait, which its failure tells; its connection is gone by then, so the give-up
/// stands until the window's store finds the file free.
void noteAJobGaveUpPastAWait();
void noteFoundFree();
bool givenUpPastAWait();

/// While it lives, a read or write waits for a busy file behind a window, in an event loop that an end without a
/// display never returns to. `abandon` leaves the connection as before the write began, so that the end may write anew.
class ShownWait {
public:
    /// `writes` where what waits writes, else it reads, which loses nothing left.
    ShownWait(bool writes, std::function<void()> abandon);
    ~ShownWait();
    ShownWait(const ShownWait&) = delete;
    ShownWait& operator=(const ShownWait&) = delete;

    static bool underWay();
    /// Leaves the connections as though the statements that wait had never begun; true where one of them writes.
    static bool abandon();

    /// An end that asks nothing has left the loop that showed this wait, which gives up. One that began once the end
    /// had begun was cut short by nothing: it counts for none of what follows.
    void givenUpByTheEnd() const;
    /// Whether the wait that such an end gave up lay in a window that an act run at `loopLevel` opened, rather than
    /// in that act itself: the act is done, and only the innermost act, the one that waited, is undone.
    static bool gaveUpDeeperThan(int loopLevel);
    /// Whether such an end gave up a wait of the act run at `loopLevel` itself.
    static bool gaveUpAt(int loopLevel);

private:
    friend class ActUnderWay;
    ShownWait* m_outer;
    bool m_writes;
    std::function<void()> m_abandon;
    int m_loopLevel; // that of the act that waits, not of the notice's loop
    bool m_beforeTheEnd; // under way as an end that asks nothing began, or before any
};

/// While it lives, a person's act under way on the window's thread, as a button's or a box's hooks, which names itself
/// where an end that asks nothing keeps it from being done, once its frame is returned to. An end that never returns
/// to the wait lower on the stack names it instead by `undone`, where it is the act that waits rather than one that
/// opened the window where the wait is.
class ActUnderWay {
public:
    /// `forTheAct`: what it names is the whole of the act around it at its loop level, as a button's entry that a
    /// directory adds is that button's act, which then names nothing of its own.
    explicit ActUnderWay(std::function<std::vector<Unwritten>()> undone, bool forTheAct = false);
    ~ActUnderWay();
    ActUnderWay(const ActUnderWay&) = delete;
    ActUnderWay& operator=(const ActUnderWay&) = delete;

    /// What the acts of the wait under way leave undone; nothing without a wait.
    static std::vector<Unwritten> undoneByTheWait();
    /// An act within it names the whole of it.
    bool isSpokenFor() const { return m_spokenFor; }
    /// The acts under way at this loop level opened a window of records that an end that asks nothing has closed:
    /// they are done, and what the window held is named by its boxes and cells.
    static void openedWhatTheEndClosed();
    bool isDone() const { return m_done; }

private:
    ActUnderWay* m_outer;
    bool m_spokenFor = false;
    bool m_done = false;
    std::function<std::vector<Unwritten>()> m_undone;
    int m_loopLevel;
};

/// While it lives, a job that the window's thread waits on behind the progress window, as a backup, a restore or a
/// letter being sent, which an end that asks nothing may cut short: `undone` names it as not done. An end that never
/// returns to it names every one under way; one whose job fails once such an end has begun names it by `failed`.
class JobUnderWay {
public:
    explicit JobUnderWay(Unwritten undone);
    ~JobUnderWay();
    JobUnderWay(const JobUnderWay&) = delete;
    JobUnderWay& operator=(const JobUnderWay&) = delete;

    /// Named, with why, where an end that asks nothing has begun, since nobody sees the message.
    void failed(const QString& why) const;
    /// What the jobs under way leave not done, the innermost first.
    static std::vector<Unwritten> cutShort();

private:
    JobUnderWay* m_outer;
    Unwritten m_undone;
};

/// Whether an end that asks nothing has begun: a write that waits goes on waiting without a window, as the farewell
/// does, rather than give up with the event loop that showed its wait. Safe on any thread.
bool endingUnasked();
/// Such an end has begun, for the rest of the run, unless it is taken back.
void beginEndingUnasked();
void takeBackEndingUnasked();

/// How many failures have been told to a person so far: an act whose failure was told while it ran is over, and an
/// end that comes over the message finds nothing of it under way.
int failuresTold();
/// A failure is being told, unless an end that asks nothing has begun, whose messages nobody sees.
void tellingAFailure();

/// Counts what a way out could not write, where the window that held it goes before the end names it.
void noteUnwritten(Unwritten unwritten);
/// What was counted so, which the end names.
std::vector<Unwritten> takeNoted();

/// Adds to `to` each of `more` that says what none of it says already.
void addUnwritten(std::vector<Unwritten>& to, std::vector<Unwritten> more);

} // namespace tarvel
