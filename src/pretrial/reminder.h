#pragma once

#include "screens/entry.h"

namespace tarvel::pretrial {

/// The user's open claims whose deadline for the answer has passed, shown on the way into the journal.
Reminder proverpret(Desk& desk, const Access& access);

} // namespace tarvel::pretrial
