#include "store/pending.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <map>
#include <optional>

namespace tarvel {

namespace {

struct Account {
    std::map<const void*, std::function<std::vector<Unwritten>()>> putOff;
    std::vector<Unwritten> noted;
    std::atomic<bool> endingUnasked = false; // read on any thread
    std::optional<int> gaveUpAt; // the loop level of the wait that such an end gave up
};

/// Never destroyed: a display's loss ends the run from within exit(), after the static objects' destructors began.
Account& account()
{
    static auto* const one = new Account;
    return *one;
}

// On the window's thread alone: its waits are the only ones that a way out finishes.
ShownWait* shownWait = nullptr;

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

void countPutOff(const void* owner, std::function<std::vector<Unwritten>()> writeAll)
{
    account().putOff[owner] = std::move(writeAll);
}

void forgetPutOff(const void* owner)
{
    account().putOff.erase(owner);
}

std::vector<Unwritten> writePutOff()
{
    // Copied first: what a store has put off may be counted or forgotten as it writes.
    std::vector<std::function<std::vector<Unwritten>()>> putOff;
    for (const auto& [owner, writeAll] : account().putOff)
        putOff.push_back(writeAll);
    std::vector<Unwritten> unwritten;
    for (const auto& writeAll : putOff)
        addUnwritten(unwritten, writeAll());
    return unwritten;
}

ShownWait::ShownWait(bool writes, std::function<void()> abandon)
    : m_outer(std::exchange(shownWait, this)), m_writes(writes), m_abandon(std::move(abandon)),
      m_loopLevel(QThread::currentThread()->loopLevel())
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

void ShownWait::givenUpByTheEnd() const
{
    account().gaveUpAt = m_loopLevel;
}

bool ShownWait::gaveUpDeeperThan(int loopLevel)
{
    const std::optional<int> gaveUpAt = account().gaveUpAt;
    return gaveUpAt && *gaveUpAt > loopLevel;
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

void noteUnwritten(Unwritten unwritten)
{
    addUnwritten(account().noted, {std::move(unwritten)});
}

std::vector<Unwritten> takeNoted()
{
    return std::exchange(account().noted, {});
}

} // namespace tarvel
