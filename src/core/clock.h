#pragma once

#include "core/date.h"

#include <QDateTime>

#include <chrono>

namespace tarvel {

/// The workstation's clock. Tests replace it.
class Clock {
public:
    /// A point of the time that only goes on, by which a wait is measured.
    using Steady = std::chrono::steady_clock::time_point;

    virtual ~Clock() = default;

    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
    Date today() const { return Date(now().date()); }
    /// How long to wait for a device or another program that has gone silent, when it is usually `usual`.
    virtual std::chrono::milliseconds patience(std::chrono::milliseconds usual) const { return usual; }
    /// How long to wait for another workstation to let go of the data before giving up, when it is usually `usual`.
    virtual std::chrono::milliseconds lockWait(std::chrono::milliseconds usual) const { return usual; }
    /// How long to wait before looking again for what another program is to leave, when it is usually `usual`.
    virtual std::chrono::milliseconds pollInterval(std::chrono::milliseconds usual) const { return usual; }

    // Waits for what another program holds, such as the data file, go by these two, on any thread.

    virtual Steady steadyNow() const { return std::chrono::steady_clock::now(); }
    /// Sleeps the calling thread between two looks.
    virtual void sleep(std::chrono::microseconds span) const;
    /// How long the event loop is to wait between two looks meant `span` apart: the wait's time goes on by the span
    /// as by a sleep, while the thread stays free.
    virtual std::chrono::microseconds betweenLooks(std::chrono::microseconds span) const { return span; }

    /// The clock of the computer, for whatever is given no other.
    static const Clock& system();
};

} // namespace tarvel
