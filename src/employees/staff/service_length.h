#pragma once

#include "employees/staff/rules/service_length.h"
#include "screens/ahead.h"
#include "screens/desk.h"

namespace tarvel::employees {

/// The employee journal's check as it opens, as `lengthCheckDue` says. A recalculation is read and counted on a
/// thread of its own from the moment that the check begins, so that it is mostly done by the time the section's
/// reminders are over.
class LengthsCheck {
public:
    explicit LengthsCheck(Desk& desk);

    /// Makes the check and then runs `then`. A recalculation is finished behind the notice that tells why the
    /// journal is slow to open, and written on a thread of its own, so that the window goes on turning.
    void finish(const Action& then);

private:
    Desk& m_desk;
    Date m_day; // of the reckoning begun
    std::optional<Ahead<LengthChanges>> m_changes;
};

} // namespace tarvel::employees
