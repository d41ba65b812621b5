#pragma once

#include "data/attorney.h"
#include "workstation/workstation.h"

namespace tarvel::attorney {

/// What `dover::razdel` holds.
inline const QString legalType = "юр";
inline const QString accountingType = "бух";

/// Every other row, also one without a type, counts as legal.
bool isAccounting(const Row& record);

/// The powers of attorney that the user may see, by number.
Query visibleRecords(const Workstation& ws);

// Each of these takes the next number and appends a row. Run it in a transaction, as Selection::appendBy does.

RowId insertNew(Workstation& ws, const QString& type);
RowId insertCopy(Workstation& ws, const Row& source, Date issued);
/// The older journals make legal ones only, and leave the date of issue to the card.
RowId insertOlderNew(Workstation& ws);
RowId insertOlderCopy(Workstation& ws, const Row& source, Date issued);

/// Not returned, and its last day is less than `leadDays` ahead, or past.
bool isRunningOut(const Row& record, Date today, int leadDays);

} // namespace tarvel::attorney
