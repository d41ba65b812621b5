#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tarvel {

// One account of what a person did that the file does not hold yet: the values typed into the windows and not taken
// over, the write that waits for a busy file, and what the store has put off, the kept values and the rows of the
// event log. Every way out finishes it through `endRun`, the only way the program ends: else an end that asks
// nothing, a signal or the display's loss, would leave the event loops and drop it.

/// What could not be written: where it was typed (the window's title and the field's caption) and the value, or what
/// else it was, and why.
struct Unwritten {
    QString window;
    QString field;
    QString value;
    QString why;
    bool lasts = true; // false where a later try may write it, the file held past the wait
    /// Where given, whether a later try of the same end wrote it after all, before the end said it.
    std::function<bool()> writtenSince;

    /// The line that says it, on standard error and to a person.
    QString line() const;
};

/// How the windows take over what is typed in them and not yet taken over, as leaving each box would, under the
/// patience under way; returns what stays unwritten. The interface's own, given once.
void countTypedEdits(std::function<std::vector<Unwritten>()> takeOver);

/// What a store has put off, the kept values and the rows of the event log, while `owner` lives: `writeAll` tries
/// each once more under the patience under way, keeps those that the file stays busy for, and returns what it could
/// not write.
void countPutOff(const void* owner, std::function<std::vector<Unwritten>()> writeAll);
void forgetPutOff(const void* owner);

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

private:
    ShownWait* m_outer;
    bool m_writes;
    std::function<void()> m_abandon;
};

/// While it lives, the value typed as `what` says is being written by `write`: how an end that cannot return to that
/// write writes it anew.
class TypedWrite {
public:
    TypedWrite(Unwritten what, std::function<void()> write);
    ~TypedWrite();
    TypedWrite(const TypedWrite&) = delete;
    TypedWrite& operator=(const TypedWrite&) = delete;

    /// The one under way here, if any.
    static const TypedWrite* underWay();
    const Unwritten& what() const { return m_what; }
    void writeAnew() const { m_write(); }

private:
    const TypedWrite* m_outer;
    Unwritten m_what;
    std::function<void()> m_write;
};

/// Whether an end that asks nothing has begun: a write that waits goes on waiting without a window, as the farewell
/// does, rather than give up with the event loop that showed its wait. Safe on any thread.
bool endingUnasked();

/// Counts what a way out could not write, where the window that held it goes before the end names it.
void noteUnwritten(Unwritten unwritten);

/// This run's own restore has put another file in place of the one that it wrote: what it left pending, the farewell
/// among it, belongs to the file replaced, so an end writes none of it and names none of it.
void replacedByRestore();

/// How a run ends.
enum class Leaving {
    Asked, // a person's way out: the menu, the close box, Alt+F4, the restore's end
    Unasked, // an ending signal, once every event loop has been left
    Hurried, // the display gone: from the middle of an event loop that is never returned to
};

/// Begins an end that asks nothing: every event loop is left, and one begun from now on returns at once; a write that
/// waits goes on without a window. The run ends by `endRun` once they have returned.
void leaveUnasked();

/// What every way out writes before its farewell, under the patience under way: the typed edits, the write that waits
/// where `hurried` (the display gone, so that its loop is never returned to), the kept values and the event log's
/// rows. Returns what stays unwritten.
std::vector<Unwritten> writePending(bool hurried = false);

/// Every way out, once the windows have done what leaving them does: writes what is pending (the typed edits, the
/// write that waits, the kept values and the event log's rows), then `farewell`, each under the patience under way;
/// says on standard error each that stays unwritten, one line each, and a person's way out also through `tell`. Then
/// the run ends: the event loops are left, or, `Hurried`, the process ends at once with status 0, destroying
/// nothing. A person's way out that finds the file held past the wait throws that, writes no farewell and leaves
/// the rest pending: the program stays, signed in, until a later way out.
/// `leavesLoops` false where the application outlives its windows, as the tests' does.
void endRun(Leaving leaving, const std::function<void()>& farewell,
            const std::function<void(const QStringList&)>& tell = {}, bool leavesLoops = true);

} // namespace tarvel
