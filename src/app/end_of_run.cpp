#include "app/end_of_run.h"

#include "core/workers.h"
#include "store/file_refusal.h"
#include "store/kept_writes.h"
#include "store/waiting.h"
#include "ui/messages.h"
#include "ui/typing.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace tarvel::app {

namespace {

struct EndOfRun {
    std::function<std::vector<Unwritten>()> typed;
    bool hurrying = false;
    bool replaced = false; // by this run's restore
};

/// Never destroyed: a display's loss ends the run from within exit(), after the static objects' destructors began.
EndOfRun& endOfRun()
{
    static auto* const one = new EndOfRun;
    return *one;
}

/// A way out that cannot return to the write that waits, or to a typed value's write whose refusal is being told,
/// writes it anew where it is a typed value, and names it else.
std::vector<Unwritten> writeWaitingAnew()
{
    const TypedWrite* const typed = TypedWrite::underWay();
    if (!ShownWait::underWay() && !typed)
        return {};
    // What the acts that wait would have named as they went on, had the end returned to them.
    std::vector<Unwritten> unwritten = ActUnderWay::undoneByTheWait();
    // A wait under way has found the file held: the end counts it as its one wait, given up, and only glances.
    if (ShownWait::underWay())
        Unseen::giveUp();
    const bool wrote = ShownWait::underWay() && ShownWait::abandon();
    if (!typed) {
        if (wrote && unwritten.empty())
            unwritten.push_back({.why = "Изменение, которое ждало записи, не сохранено: экран программы пропал."});
        return unwritten;
    }
    try {
        typed->writeAnew();
    } catch (const KeptBusy&) {
        // the keeping names it, in the words of its last try
    } catch (const std::exception& refusal) {
        Unwritten value = typed->what();
        value.why = refusal.what();
        addUnwritten(unwritten, {value});
    }
    return unwritten;
}

/// A person's choice kept back past a wait, or a wait given up and told just before, its file found free nowhere
/// since, is a wait that the file has outlasted once already: an end that asks nothing counts it as its one wait, and
/// only glances, rather than sit out another for what it writes.
void giveUpWhereWaitedPastAWait()
{
    if (endingUnasked() && (putOffPastAWait() || givenUpPastAWait()))
        Unseen::giveUp();
}

bool refusesForGood(const std::exception& refusal)
{
    const auto* byFile = dynamic_cast<const FileRefusal*>(&refusal);
    return byFile && !byFile->passes();
}

/// Standard error, as the program's messages go there, without the message handler that a lost display runs in.
void sayOnStandardError(const QStringList& lines)
{
    for (const QString& line : lines)
        std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

[[noreturn]] void endAtOnce(int status)
{
    std::fflush(nullptr);
    // Nothing is destroyed, so no worker finds what it uses freed; what the workers had not committed, the next
    // opening of the file rolls back, as after a power cut.
    _exit(status);
}

} // namespace

void countTypedEdits(std::function<std::vector<Unwritten>()> takeOver)
{
    endOfRun().typed = std::move(takeOver);
}

void replacedByRestore()
{
    endOfRun().replaced = true;
}

void leaveUnasked(const std::function<void()>& leaveLoops)
{
    const EndOfRun& all = endOfRun();
    beginEndingUnasked();
    // Unlike quit(), which would have each window asked whether it may close.
    if (leaveLoops)
        leaveLoops();
    else
        QCoreApplication::exit(EXIT_SUCCESS);
    // Taken over now, before a window's loop returns and its code closes it; beneath a write that waits, only what
    // the drafts hold, and what is refused is named at the end.
    if (all.typed) {
        const Unseen endingDesktop;
        giveUpWhereWaitedPastAWait();
        all.typed();
    }
}

void takeBackUnaskedEnd()
{
    takeBackEndingUnasked();
    Unseen::takeBack();
}

std::vector<Unwritten> writePending(bool hurried)
{
    const EndOfRun& all = endOfRun();
    std::vector<Unwritten> unwritten;
    if (all.replaced)
        return unwritten;
    giveUpWhereWaitedPastAWait();
    if (hurried) {
        // Never returned to: a backup, a restore or a letter behind the progress window stays not done, and a wait
        // of its for the busy file is the end's one wait, given up.
        if (giveUpTheJobsWaits())
            Unseen::giveUp();
        addUnwritten(unwritten, JobUnderWay::cutShort());
        addUnwritten(unwritten, writeWaitingAnew());
    }
    if (all.typed)
        addUnwritten(unwritten, all.typed());
    addUnwritten(unwritten, writePutOff());
    return unwritten;
}

int endRun(Leaving leaving, const std::function<void()>& farewell, const std::function<void(const QStringList&)>& tell,
           bool leavesLoops)
{
    EndOfRun& all = endOfRun();
    // The display lost again within this end, or told on another thread: nothing more can be done, nor named.
    if (leaving == Leaving::Hurried && (std::exchange(all.hurrying, true) || !onTheWindowsThread()))
        endAtOnce(EXIT_SUCCESS);
    std::optional<Unseen> unseen;
    if (leaving != Leaving::Asked) {
        beginEndingUnasked();
        unseen.emplace(); // nothing may show, and nobody is there to answer
    }
    std::vector<Unwritten> unwritten = writePending(leaving == Leaving::Hurried);
    // Where a person stays, what lasts is said by the end that follows.
    const auto stay = [&unwritten] {
        for (Unwritten& one : unwritten)
            if (one.lasts)
                noteUnwritten(std::move(one));
    };
    if (leaving == Leaving::Asked) {
        // A later way out may write what the file was held for past the wait: the program stays with it all pending.
        if (const auto held = std::ranges::find_if(unwritten, [](const Unwritten& one) { return !one.lasts; });
            held != unwritten.end()) {
            const FileRefusal busy(Refused::Busy, held->why);
            stay();
            throw busy;
        }
    }
    try {
        if (farewell && !all.replaced)
            farewell();
    } catch (const std::exception& refusal) {
        // A file that refuses the farewell for good refuses the next way out too: it is named as the rest is.
        if (leaving == Leaving::Asked && !refusesForGood(refusal)) {
            stay();
            throw;
        }
        addUnwritten(unwritten, {{.field = "журнал событий", .value = "выход", .why = refusal.what()}});
    }
    addUnwritten(unwritten, takeNoted());
    // An end may try a value more than once, and the file come free between: only what stays unwritten is said.
    std::erase_if(unwritten, [](const Unwritten& one) { return one.writtenSince && one.writtenSince(); });
    QStringList lines;
    for (const Unwritten& one : unwritten)
        lines += one.line();
    sayOnStandardError(lines);
    if (tell && !lines.isEmpty())
        tell(lines);
    // Whoever started the program learns from the status alone whether anything was lost.
    const int status = lines.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE;
    if (leaving == Leaving::Hurried)
        endAtOnce(status);
    if (leavesLoops)
        QCoreApplication::exit(status);
    return status;
}

} // namespace tarvel::app
