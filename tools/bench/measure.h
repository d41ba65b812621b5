#pragma once

#include <QDeadlineTimer>
#include <QString>

#include <functional>

class QTableView;

namespace tarvel {
class Grid;
}

namespace tarvel::bench {

/// One line of the results.
struct Figure {
    double value;
    QString detail;
};

/// Something to time. Only `run` counts.
struct Trial {
    std::function<void()> run;
    std::function<void()> prepare;
    /// Whether it is work that the program does in a turn of its event loop, which may stall it. A direct call of
    /// what the program does on a worker thread is not.
    bool onTheLoop = true;
};

/// The median time of `ours` over that of `floor`. They take turns, so that both meet the same machine.
/// The turns of the event loop in the runs of `ours` are watched; the floor's time is no turn of ours.
Figure ratio(int runs, const Trial& ours, const Trial& floor);

/// The highest of several figures, with each in the detail.
Figure worstOf(const std::vector<std::pair<QString, Figure>>& figures);

/// Ends the timing of the trial that is running before its `run` returns: what it waits for shows in a modal
/// dialog, and what follows the dialog does not count.
void stopTheClock();

/// Holds the timing of the trial that is running while a question of the program waits for a person, and goes on with
/// it at the answer: the person's time is not the program's.
void holdTheClock();
void goOnWithTheClock();

/// Turns the event loop until `done` holds or the patience ends, and tells whether it holds. The loop sleeps between
/// events, as the program's own does: one that spun would take a core from the program's workers, while the floor
/// has the machine to itself.
bool turnUntil(const std::function<bool()>& done, const QDeadlineTimer& patience);

/// Does something, and returns when a table has been painted because of it: `table`, or any when it is null. A
/// bench that keeps two programs open names the table, since a paint of the other's would do.
void untilPainted(const std::function<void()>& action, const QTableView* table = nullptr);

/// Does something, and returns when a grid has been painted that holds rows of which `holds` is true, with all of
/// its rows loaded. `holds` is asked at each paint of a grid, so it should be quick.
void untilShown(const std::function<void()>& action, const std::function<bool(const Grid&)>& holds);

/// Does something, and returns when the program has nothing more to do because of it: the screen is painted anew.
void untilIdle(const std::function<void()>& action);

/// Stops the bench when a measurement did not do the work that it claims to.
void check(bool holds, const QString& what);

/// The longest turn of the event loop watched in this run, in milliseconds, and how many were watched.
struct Turns {
    double longest = 0;
    qint64 count = 0;
    QString line; // in which the longest came
    QString part; // of the line, where the watch names it
};
Turns watchedTurns();
/// The line that the turns watched from now on belong to.
void watchTurnsOf(const QString& line);
/// A turn watched in another process of the program.
void noteTurn(double milliseconds);

/// While it lives, the turns of the event loop count as the program's: for what the program does by itself.
class WatchingTurns {
public:
    /// The part of the line that the turns belong to; a watch within a watch that names none goes on with the outer
    /// one's.
    explicit WatchingTurns(const QString& part = {});
    ~WatchingTurns();
    Q_DISABLE_COPY_MOVE(WatchingTurns)
};

} // namespace tarvel::bench
