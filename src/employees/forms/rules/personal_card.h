#pragma once

#include "employees/staff/rules/service_length.h"

namespace tarvel::employees {

// What the personal cards share before either office program writes them.

/// What a card's lengths of service are counted from: the employee's hire, not the journal's `dattesz`.
struct CardJob {
    Date hired;
    double coefficient = 1; // 0 counts as 1
    Date continuousFrom; // the continuous length counts the periods from here on; every one when empty
    Date dismissed; // the job ends here, whatever the card date
    Date born; // nothing before it counts
};
CardJob cardJob(const Row& employee);

/// The three lengths of service that a card states.
struct CardSeniority {
    Length general;
    Length continuous;
    Length enterprise;
    bool operator==(const CardSeniority&) const = default;
};

/// As of the card date, which is not counted itself: the current job runs to the day before it. The enterprise
/// length sums its periods, or without one is the calendar length of the current job; the general and continuous
/// lengths sum theirs, or without one are the enterprise length. A card date before the hire gives nothing at all.
/// Release 2.8 has no enterprise sum: that length is the current job alone, the other two fall back to it, the
/// continuous one counts the general periods, and a period's coefficient does not move its end.
CardSeniority cardSeniority(const CardJob& job, const std::vector<ServicePeriod>& periods, Date cardDate,
                            Release release);

/// The employee's rows of a detail table in the order of entry, never by their dates or numbers: read once, so that
/// the same rows size a section and fill it.
std::vector<Row> employeeRows(const Store& db, const Field<int>& employeeKey, int employee);

} // namespace tarvel::employees
