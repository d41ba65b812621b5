#pragma once

#include "screens/desk.h"

namespace tarvel::employees {

/// The employee journal's check as it opens, as `lengthCheckDue` says, and then `then`. A recalculation is read and
/// counted on a thread of its own behind the notice that tells why the journal is slow to open, and written in steps,
/// so that the window goes on turning.
void checkLengthsOfService(Desk& desk, const Action& then);

} // namespace tarvel::employees
