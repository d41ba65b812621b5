#pragma once

#include "core/release.h"
#include "employees/vacations/rules/vacations.h"

// The dates and the date phrases of the leave order of one vacation row.

namespace tarvel::employees {

/// The leave's bounds as the order names them, its parts lengthened by the holidays inside them. The total is the
/// row's stored `vsego`, so the whole leave ends where the stored total says even when the parts' days differ.
struct LeavePeriods {
    Date start; // nunu
    Date mainEnd; // pmd1
    Date additionalStart; // pmd2, the day after the main part
    Date end; // kuku
};
LeavePeriods leavePeriods(const Row& vacation, const Holidays& holidays, Release release);

/// «с "5" мая 2025 года по "18" мая 2025 года»; empty when either date is.
QString periodPhrase(Date first, Date last);

/// The order's four phrases. A part of no days has none.
struct LeavePhrases {
    QString workingYear; // per
    QString main; // per1
    QString additional; // per2
    QString whole; // per3
};
LeavePhrases leavePhrases(const Row& vacation, const LeavePeriods& periods);

} // namespace tarvel::employees
