#include "bench/measure.h"

#include "core/error.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTableView>

namespace tarvel::bench {

namespace {

double milliseconds(const Trial& trial)
{
    if (trial.prepare)
        trial.prepare();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    trial.run();
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> times)
{
    std::ranges::sort(times);
    return times[times.size() / 2];
}

struct PaintWatch : QObject {
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* table = event->type() == QEvent::Paint ? qobject_cast<QTableView*>(watched->parent()) : nullptr;
        painted |= table && table->viewport() == watched;
        return false;
    }

    bool painted = false;
};

} // namespace

Figure ratio(int runs, const Trial& ours, const Trial& floor)
{
    std::vector<double> ourTimes;
    std::vector<double> floorTimes;
    for (int run = 0; run < runs; ++run) {
        ourTimes.push_back(milliseconds(ours));
        floorTimes.push_back(milliseconds(floor));
    }
    return {median(ourTimes) / median(floorTimes),
            QString::asprintf("%.1f ms against %.1f ms", median(ourTimes), median(floorTimes))};
}

void untilPainted(const std::function<void()>& action)
{
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    action();
    const QDeadlineTimer patience(20'000);
    while (!watch.painted && !patience.hasExpired())
        QCoreApplication::processEvents();
    check(watch.painted, "a table was painted");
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

} // namespace tarvel::bench
