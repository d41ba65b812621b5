#pragma once

#include <QString>

#include <functional>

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
};

/// The median time of `ours` over that of `floor`. They take turns, so that both meet the same machine.
Figure ratio(int runs, const Trial& ours, const Trial& floor);

/// Does something, and returns when a table has been painted because of it.
void untilPainted(const std::function<void()>& action);

/// Does something, and returns when the program has nothing more to do because of it: the screen is painted anew.
void untilIdle(const std::function<void()>& action);

/// Stops the bench when a measurement did not do the work that it claims to.
void check(bool holds, const QString& what);

} // namespace tarvel::bench
