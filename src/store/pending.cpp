#include "store/pending.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <map>
#include <optional>
#include <set>

namespace tarvel {

namespace {

struct PutOff {
    std::function<std::vector<Unwritten>()> writeAll;
    std::function<bool()> keptPastAWait;
};

struct Account {
    std::map<const void*, PutOff> putOff;
    std::set<const void*> givenUp; // the connections whose give-up past the wait stands
    bool aJobGaveUp = false;
    std::vector<Unwritten> noted;
    std::atomic<bool> endingUnasked = false; // read on any thread
    std::optional<int> gaveUpAt; // the loop level of the wait that such an end gave up
    int failuresTold = 0;
};

/// Never destroyed: a display's loss ends the run from within exit(), after the static objects' destructors began.
Account& account()
{
    static auto* const one = new Account;
    return *one;
}

// On the window's thread alone: its waits are the only ones that a way out finishes.
ShownWait* shownWait = nullptr;
ActUnderWay* actUnderWay = nullptr;
JobUnderWay* jobUnderWay = nullptr;

} // namespace

QString Unwritten::line() const
{
    QStringList where;
    if (!window.isEmpty())
        where += "окно «" + window + "»";
    if (!field.isEmpty())
        where += fieldIs + " «" + field + "»";
    if (!value.isEmpty()) // a memo's lines on one
        where += (field.isEmpty() ? "«" : "значение «") + QString(value).replace(u'\n', u' ') + "»";
    QString said = "Не сохранено";
    if (!where.isEmpty())
        said += ": " + where.join(", ");
    // One line each, though a refusal's words may take several.
    return why.isEmpty() ? said : said + ". " + QString(why).replace('\n', ' ').simplified();
}

void addUnwritten(std::vector<Unwritten>& to, std::vector<Unwritten> more)
{
    for (Unwritten& one : more)
        if (std::ranges::none_of(to, [&](const Unwritten& had) { return had.line() == one.line(); }))
            to.push_back(std::move(one));
}

void countPutOff(const void* owner, std::function<std::vector<Unwritten>()> writeAll,
                 std::function<bool()> keptPastAWait)
{
    account().putOff[owner] = {std::move(writeAll), std::move(keptPastAWait)};
}

void forgetPutOff(const void* owner)
{
    account().putOff.erase(owner);
}

std::vector<Unwritten> writePutOff()
{
    // Copied first: what a store has put off may be counted or forgotten as it writes.
    std::vector<std::function<std::vector<Unwritten>()>> putOff;
    for (const auto& [owner, kept] : account().putOff)
        putOff.push_back(kept.writeAll);
    std::vector<Unwritten> unwritten;
    for (const auto& writeAll : putOff)
        addUnwritten(unwritten, writeAll());
    return unwritten;
}

bool putOffPastAWait()
{
    return std::ranges::any_of(account().putOff, [](const auto& kept) { return kept.second.keptPastAWait(); });
}

void noteGivenUpPastAWait(const void* connection, bool stands)
{
    if (stands)
        account().givenUp.insert(connection);
    else
        account().givenUp.erase(connection);
}

void noteAJobGaveUpPastAWait()
{
    account().aJobGaveUp = true;
}

void noteFoundFree()
{
    account().aJobGaveUp = false;
}

bool givenUpPastAWait()
{
    return !account().givenUp.empty() || account().aJobGaveUp;
}

ShownWait::ShownWait(bool writes, std::function<void()> abandon)
    : m_outer(std::exchange(shownWait, this)), m_writes(writes), m_abandon(std::move(abandon)),
      m_loopLevel(QThread::currentThread()->loopLevel()), m_beforeTheEnd(!endingUnasked())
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

ActUnderWay::ActUnderWay(std::function<std::vector<Unwritten>()> undone, bool forTheAct)
    : m_outer(std::exchange(actUnderWay, this)), m_undone(std::move(undone)),
      m_loopLevel(QThread::currentThread()->loopLevel())
{
    if (forTheAct)
        for (ActUnderWay* around = m_outer; around && around->m_loopLevel == m_loopLevel; around = around->m_outer)
            around->m_spokenFor = true;
}

ActUnderWay::~ActUnderWay()
{
    actUnderWay = m_outer;
}

void ActUnderWay::openedWhatTheEndClosed()
{
    const int loopLevel = QThread::currentThread()->loopLevel();
    for (ActUnderWay* act = actUnderWay; act && act->m_loopLevel >= loopLevel; act = act->m_outer)
        if (act->m_loopLevel == loopLevel)
            act->m_done = true;
}

std::vector<Unwritten> ActUnderWay::undoneByTheWait()
{
    std::vector<Unwritten> undone;
    if (!shownWait)
        return undone;
    // Those of a loop below the wait's opened the window that it came in, and are done.
    for (const ActUnderWay* act = actUnderWay; act && act->m_loopLevel >= shownWait->m_loopLevel; act = act->m_outer)
        if (!act->m_spokenFor)
            addUnwritten(undone, act->m_undone());
    return undone;
}

void ShownWait::givenUpByTheEnd() const
{
    // A wait that begins once the end is under way gives up at once, as a window closed by the end reads again: no act
    // of the person's waited there.
    if (m_beforeTheEnd)
        account().gaveUpAt = m_loopLevel;
}

bool ShownWait::gaveUpDeeperThan(int loopLevel)
{
    const std::optional<int> gaveUpAt = account().gaveUpAt;
    return gaveUpAt && *gaveUpAt > loopLevel;
}

bool ShownWait::gaveUpAt(int loopLevel)
{
    return account().gaveUpAt == loopLevel;
}

JobUnderWay::JobUnderWay(Unwritten undone) : m_outer(std::exchange(jobUnderWay, this)), m_undone(std::move(undone)) {}

JobUnderWay::~JobUnderWay()
{
    jobUnderWay = m_outer;
}

void JobUnderWay::failed(const QString& why) const
{
    if (!endingUnasked())
        return;
    Unwritten undone = m_undone;
    undone.why = why;
    noteUnwritten(std::move(undone));
}

std::vector<Unwritten> JobUnderWay::cutShort()
{
    std::vector<Unwritten> undone;
    for (const JobUnderWay* job = jobUnderWay; job; job = job->m_outer)
        addUnwritten(undone, {job->m_undone});
    return undone;
}

bool endingUnasked()
{
    return account().endingUnasked;
}

void beginEndingUnasked()
{
    account().endingUnasked = true;
}

void takeBackEndingUnasked()
{
    account().endingUnasked = false;
    account().gaveUpAt.reset();
}

int failuresTold()
{
    return account().failuresTold;
}

void tellingAFailure()
{
    if (!endingUnasked())
        ++account().failuresTold;
}

void noteUnwritten(Unwritten unwritten)
{
    addUnwritten(account().noted, {std::move(unwritten)});
}

std::vector<Unwritten> takeNoted()
{
    return std::exchange(account().noted, {});
}

} // namespace tarvel
