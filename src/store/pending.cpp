#include "store/pending.h"

#include "core/workers.h"
#include "store/file_refusal.h"
#include "store/waiting.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <optional>
#include <unistd.h>

namespace tarvel {

namespace {

struct Account {
    std::function<std::vector<Unwritten>()> typed;
    std::map<const void*, std::function<std::vector<Unwritten>()>> putOff;
    std::vector<Unwritten> noted;
    std::atomic<bool> endingUnasked = false; // read on any thread
    bool hurrying = false;
    bool replaced = false; // by this run's restore
};

/// Never destroyed: a display's loss ends the run from within exit(), after the static objects' destructors began.
Account& account()
{
    static auto* const one = new Account;
    return *one;
}

// On the window's thread alone: its waits and its typed writes are the only ones that a way out finishes.
ShownWait* shownWait = nullptr;
const TypedWrite* typedWrite = nullptr;

void add(std::vector<Unwritten>& to, std::vector<Unwritten> more)
{
    for (Unwritten& one : more)
        if (std::ranges::none_of(to, [&](const Unwritten& had) { return had.line() == one.line(); }))
            to.push_back(std::move(one));
}

/// A way out that cannot return to the write that waits, or to a typed value's write whose refusal is being told,
/// writes it anew where it is a typed value, and names it else.
std::vector<Unwritten> writeWaitingAnew()
{
    const TypedWrite* const typed = typedWrite;
    if (!shownWait && !typed)
        return {};
    // A wait under way has found the file held: the end counts it as its one wait, given up, and only glances.
    if (shownWait)
        Unseen::giveUp();
    const bool wrote = shownWait && ShownWait::abandon();
    if (!typed)
        return wrote ? std::vector<Unwritten>{{.why = "Изменение, которое ждало записи, не сохранено: экран программы "
                                                      "пропал."}}
                     : std::vector<Unwritten>{};
    try {
        typed->writeAnew();
        return {};
    } catch (const std::exception& refusal) {
        Unwritten unwritten = typed->what();
        unwritten.why = refusal.what();
        return {unwritten};
    }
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

[[noreturn]] void endAtOnce()
{
    std::fflush(nullptr);
    // Nothing is destroyed, so no worker finds what it uses freed; what the workers had not committed, the next
    // opening of the file rolls back, as after a power cut.
    _exit(EXIT_SUCCESS);
}

} // namespace

QString Unwritten::line() const
{
    QStringList where;
    if (!window.isEmpty())
        where += "окно «" + window + "»";
    if (!field.isEmpty())
        where += "поле «" + field + "»";
    if (!value.isEmpty()) // a memo's lines on one
        where += (field.isEmpty() ? "«" : "значение «") + QString(value).replace(u'\n', u' ') + "»";
    QString said = "Не сохранено";
    if (!where.isEmpty())
        said += ": " + where.join(", ");
    // One line each, though a refusal's words may take several.
    return why.isEmpty() ? said : said + ". " + QString(why).replace('\n', ' ').simplified();
}

void countTypedEdits(std::function<std::vector<Unwritten>()> takeOver)
{
    account().typed = std::move(takeOver);
}

void countPutOff(const void* owner, std::function<std::vector<Unwritten>()> writeAll)
{
    account().putOff[owner] = std::move(writeAll);
}

void forgetPutOff(const void* owner)
{
    account().putOff.erase(owner);
}

ShownWait::ShownWait(bool writes, std::function<void()> abandon)
    : m_outer(std::exchange(shownWait, this)), m_writes(writes), m_abandon(std::move(abandon))
{}

ShownWait::~ShownWait()
{
    shownWait = m_outer;
}

bool ShownWait::underWay()
{
    return shownWait;
}

bool ShownWait::abandon()
{
    bool writes = false;
    // Their frames are never returned to, so they are done with here.
    for (ShownWait* wait = std::exchange(shownWait, nullptr); wait; wait = wait->m_outer) {
        writes = writes || wait->m_writes;
        if (wait->m_abandon)
            std::exchange(wait->m_abandon, {})();
    }
    return writes;
}

TypedWrite::TypedWrite(Unwritten what, std::function<void()> write)
    : m_outer(std::exchange(typedWrite, this)), m_what(std::move(what)), m_write(std::move(write))
{}

TypedWrite::~TypedWrite()
{
    typedWrite = m_outer;
}

const TypedWrite* TypedWrite::underWay()
{
    return typedWrite;
}

bool endingUnasked()
{
    return account().endingUnasked;
}

void noteUnwritten(Unwritten unwritten)
{
    add(account().noted, {std::move(unwritten)});
}

void leaveUnasked()
{
    Account& all = account();
    all.endingUnasked = true;
    // Unlike quit(), which would have each window asked whether it may close.
    QCoreApplication::exit(EXIT_SUCCESS);
    // Taken over now, before a window's loop returns and its code closes it; beneath a write that waits, only what
    // the drafts hold, and what is refused is named at the end.
    if (all.typed) {
        const Unseen endingDesktop;
        all.typed();
    }
}

void replacedByRestore()
{
    account().replaced = true;
}

std::vector<Unwritten> writePending(bool hurried)
{
    Account& all = account();
    std::vector<Unwritten> unwritten;
    if (all.replaced)
        return unwritten;
    if (hurried)
        add(unwritten, writeWaitingAnew());
    if (all.typed)
        add(unwritten, all.typed());
    std::vector<std::function<std::vector<Unwritten>()>> putOff;
    for (const auto& [owner, writeAll] : all.putOff)
        putOff.push_back(writeAll);
    for (const auto& writeAll : putOff)
        add(unwritten, writeAll());
    return unwritten;
}

void endRun(Leaving leaving, const std::function<void()>& farewell, const std::function<void(const QStringList&)>& tell,
            bool leavesLoops)
{
    Account& all = account();
    if (leaving == Leaving::Hurried && (std::exchange(all.hurrying, true) || !onTheWindowsThread()))
        endAtOnce(); // the display lost again within this end, or told on another thread: nothing more can be done
    std::optional<Unseen> unseen;
    if (leaving != Leaving::Asked) {
        all.endingUnasked = true;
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
        add(unwritten, {{.field = "журнал событий", .value = "выход", .why = refusal.what()}});
    }
    add(unwritten, std::exchange(all.noted, {}));
    // An end may try a value more than once, and the file come free between: only what stays unwritten is said.
    std::erase_if(unwritten, [](const Unwritten& one) { return one.writtenSince && one.writtenSince(); });
    QStringList lines;
    for (const Unwritten& one : unwritten)
        lines += one.line();
    sayOnStandardError(lines);
    if (tell && !lines.isEmpty())
        tell(lines);
    if (leaving == Leaving::Hurried)
        endAtOnce();
    if (leavesLoops)
        QCoreApplication::exit(EXIT_SUCCESS);
}

} // namespace tarvel
