#pragma once

#include "screens/desk.h"

namespace tarvel::employees {

/// The employee journal's check as it opens: recalculates every working employee's lengths of service at the first
/// opening of a new day, as `checkLengthsOfService` says, with the notice that tells why the journal is slow to open.
void checkLengthsOfService(Desk& desk);

} // namespace tarvel::employees
