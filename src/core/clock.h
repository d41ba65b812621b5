#pragma once

#include "core/date.h"

#include <QDateTime>

#include <chrono>

namespace tarvel {

/// The workstation's clock. Tests replace it.
class Clock {
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
    Date today() const { return Date(now().date()); }
    /// How long to wait for a device or another program that has gone silent, when it is usually `usual`.
    virtual std::chrono::milliseconds patience(std::chrono::milliseconds usual) const { return usual; }
    /// How long to wait for another workstation to let go of the data before giving up, when it is usually `usual`.
    virtual std::chrono::milliseconds lockWait(std::chrono::milliseconds usual) const { return usual; }
    /// How long to wait before looking again for what another program is to leave, when it is usually `usual`.
    virtual std::chrono::milliseconds pollInterval(std::chrono::milliseconds usual) const { return usual; }
};

} // namespace tarvel
