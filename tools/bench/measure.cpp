#include "bench/measure.h"

#include "core/error.h"
#include "ui/grid.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTableView>
#include <QTimer>

#include <atomic>
#include <optional>
#include <vector>

namespace tarvel::bench {

namespace {

/// The time of each turn of the event loop while somebody watches: from its waking, its first event, or the start of
/// the watch, to its waiting, its next waking, or the end of the watch. A watch within a watch goes on with it.
class TurnWatch : public QObject {
public:
    static TurnWatch& instance()
    {
        static TurnWatch watch;
        return watch;
    }

    void resume(const QString& part)
    {
        if (m_depth++ == 0)
            m_since = m_clock.nsecsElapsed();
        m_parts.push_back(part.isEmpty() && !m_parts.empty() ? m_parts.back() : part);
    }
    void pause()
    {
        if (m_depth == 1)
            endTurn();
        --m_depth;
        m_parts.pop_back();
    }
    const Turns& turns() const { return m_turns; }
    void note(double milliseconds)
    {
        if (milliseconds > m_turns.longest)
            m_turns = {milliseconds, m_turns.count, m_line, m_parts.empty() ? QString() : m_parts.back()};
        ++m_turns.count;
    }
    void setLine(const QString& line) { m_line = line; }

protected:
    // The loop does not say that it woke for every source: a timer of no interval, say, is handled after it has said
    // that it waits. Such a turn begins with its first event.
    bool eventFilter(QObject*, QEvent*) override
    {
        if (m_depth > 0 && m_since < 0)
            m_since = m_clock.nsecsElapsed();
        return false;
    }

private:
    TurnWatch()
    {
        m_clock.start();
        qApp->installEventFilter(this);
        const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(qApp->thread());
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] {
            endTurn();
            if (m_depth > 0)
                m_since = m_clock.nsecsElapsed();
        });
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { endTurn(); });
    }

    void endTurn()
    {
        if (m_depth > 0 && m_since >= 0)
            note(double(m_clock.nsecsElapsed() - m_since) / 1e6);
        m_since = -1;
    }

    QElapsedTimer m_clock;
    int m_depth = 0;
    qint64 m_since = -1;
    Turns m_turns;
    std::vector<QString> m_parts; // of the watches in force, the innermost last
    QString m_line;
};

// The clock may be stopped from the program's worker that hands a document over.
constexpr qint64 none = -1;
std::atomic<qint64> stoppedAt = none;
QElapsedTimer trialClock;
std::atomic<qint64> heldFor = 0;
std::atomic<qint64> heldSince = none;

/// The trial's time so far, less what it was held.
qint64 trialTime()
{
    const qint64 now = trialClock.nsecsElapsed();
    const qint64 since = heldSince;
    return now - heldFor - (since != none ? now - since : 0);
}

double milliseconds(const Trial& trial, bool watched)
{
    if (trial.prepare)
        trial.prepare();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    std::optional<WatchingTurns> watch;
    if (watched && trial.onTheLoop)
        watch.emplace();
    stoppedAt = none;
    heldFor = 0;
    heldSince = none;
    trialClock.start();
    trial.run();
    const qint64 stopped = stoppedAt;
    return double(stopped != none ? stopped : trialTime()) / 1e6;
}

double median(std::vector<double> times)
{
    std::ranges::sort(times);
    return times[times.size() / 2];
}

struct PaintWatch : QObject {
    explicit PaintWatch(const QTableView* awaited) : awaited(awaited) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* table = event->type() == QEvent::Paint ? qobject_cast<QTableView*>(watched->parent()) : nullptr;
        painted |= table && table->viewport() == watched && (!awaited || table == awaited);
        return false;
    }

    const QTableView* awaited;
    bool painted = false;
};

/// Asked at each paint of a grid, before it paints, so that what it paints is what was asked.
struct ShownWatch : QObject {
    explicit ShownWatch(const std::function<bool(const Grid&)>& holds) : holds(holds) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (shown || event->type() != QEvent::Paint)
            return false;
        const auto* grid = qobject_cast<const Grid*>(watched->parent());
        shown = grid && grid->viewport() == watched && grid->model()->rowCount() == grid->rows().size()
                && !grid->rows().isLoading() && holds(*grid);
        return false;
    }

    const std::function<bool(const Grid&)>& holds;
    bool shown = false;
};

void untilWatched(const std::function<void()>& action, QObject& watch, const bool& seen, const QString& what)
{
    qApp->installEventFilter(&watch);
    action();
    turnUntil([&seen] { return seen; }, QDeadlineTimer(60'000));
    qApp->removeEventFilter(&watch);
    check(seen, what);
}

} // namespace

Figure ratio(int runs, const Trial& ours, const Trial& floor)
{
    std::vector<double> ourTimes;
    std::vector<double> floorTimes;
    for (int run = 0; run < runs; ++run) {
        ourTimes.push_back(milliseconds(ours, true));
        floorTimes.push_back(milliseconds(floor, false));
    }
    return {median(ourTimes) / median(floorTimes),
            QString::asprintf("%.1f ms against %.1f ms", median(ourTimes), median(floorTimes))};
}

Figure worstOf(const std::vector<std::pair<QString, Figure>>& figures)
{
    Figure worst{0, {}};
    QStringList details;
    for (const auto& [name, figure] : figures) {
        worst.value = std::max(worst.value, figure.value);
        details += QString("%1 %2: %3").arg(name).arg(figure.value, 0, 'f', 2).arg(figure.detail);
    }
    worst.detail = details.join("; ");
    return worst;
}

void stopTheClock()
{
    stoppedAt = trialTime();
}

void holdTheClock()
{
    if (heldSince == none)
        heldSince = trialClock.nsecsElapsed();
}

void goOnWithTheClock()
{
    if (const qint64 since = heldSince; since != none)
        heldFor += trialClock.nsecsElapsed() - since;
    heldSince = none;
}

bool turnUntil(const std::function<bool()>& done, const QDeadlineTimer& patience)
{
    // A worker's end that posts nothing wakes no loop, so the loop looks again each millisecond.
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.start(1);
    while (!done() && !patience.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

void untilPainted(const std::function<void()>& action, const QTableView* table)
{
    PaintWatch watch(table);
    untilWatched(action, watch, watch.painted, "a table was painted");
}

void untilShown(const std::function<void()>& action, const std::function<bool(const Grid&)>& holds)
{
    ShownWatch watch(holds);
    untilWatched(action, watch, watch.shown, "a grid was painted with the rows expected");
}

void untilIdle(const std::function<void()>& action)
{
    action();
    // What the action posted may post more: a layout asks for a paint.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

void check(bool holds, const QString& what)
{
    if (!holds)
        throw Error("the measurement is void, since this does not hold: " + what);
}

Turns watchedTurns()
{
    return TurnWatch::instance().turns();
}

void watchTurnsOf(const QString& line)
{
    TurnWatch::instance().setLine(line);
}

void noteTurn(double milliseconds)
{
    TurnWatch::instance().note(milliseconds);
}

WatchingTurns::WatchingTurns(const QString& part)
{
    TurnWatch::instance().resume(part);
}

WatchingTurns::~WatchingTurns()
{
    TurnWatch::instance().pause();
}

} // namespace tarvel::bench
