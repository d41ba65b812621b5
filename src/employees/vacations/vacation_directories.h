#pragma once

#include "screens/desk.h"
#include "ui/pick.h"

// The directories that a vacation is filled from: the kinds of leave, the work regimes, and the public holidays.

namespace tarvel::employees {

/// "vidott": writes the kind picked and whether it is unpaid into the two fields of the current row.
Pick vidott(Desk& desk, const Field<QString>& kind, const Field<bool>& unpaid);
/// "spdop2": the work regimes with their yearly vacation days; writes the regime into `sotr.reshim`.
Pick spdop2(Desk& desk);
/// "rasp": the holiday calendar, kept a date a row.
void holidayCalendar(Desk& desk, bool editable);

} // namespace tarvel::employees
