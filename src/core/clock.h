#pragma once

#include "core/date.h"

#include <QDateTime>

namespace tarvel {

/// The workstation's clock. Tests replace it.
class Clock {
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
    Date today() const { return Date(now().date()); }
};

} // namespace tarvel
