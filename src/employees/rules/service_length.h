#pragma once

#include "workstation/workstation.h"

#include <functional>
#include <optional>

namespace tarvel::employees {

/// A length of service: years, months of 30 days and days.
struct Length {
    int years = 0;
    int months = 0;
    int days = 0;
    bool operator==(const Length&) const = default;
};

/// "5 лет 3 месяца 12 дней", as the cards show it and the personal cards print it.
QString lengthText(const Length& length);

/// An earlier period of work of the employee, as intsta holds it.
struct ServicePeriod {
    Date from;
    Date to; // the last day, counted
    double coefficient = 1;
    bool general = false; // kl
    bool enterprise = false; // kl1
    bool continuous = false; // kl2
    bool fourth = false; // kl3
    bool fifth = false; // kl4
};
ServicePeriod servicePeriod(const Row& period);

/// The five lengths, each worked out from the current job and the periods that count for it. Release 2.8 knows
/// no fourth and fifth length, and leaves them out.
struct ServiceLengths {
    QString stamsm; // at the enterprise
    QString staob; // general
    QString stanep; // continuous
    std::optional<QString> ifin; // fourth
    std::optional<QString> nprz; // fifth
};

/// The lengths of the employee of this row of sotr until today, today counted: from `dattesz` when it is filled
/// and from the hire date otherwise, the current job scaled by `koef0` (0 counts as 1).
ServiceLengths lengthsOfService(const Row& employee, const std::vector<ServicePeriod>& periods, Date today,
                                Release release);

/// What the lengths write into the employee's row, `koef0` 1 where it was 0 included.
Values lengthValues(const Row& employee, const std::vector<ServicePeriod>& periods, Date today, Release release);

/// Brings one employee's lengths up to date, from their row and their periods in intsta.
void recalculate(Workstation& ws, RowId employee);
/// The same for every working employee of every branch, in one transaction. Returns how many there were.
int recalculateAll(Workstation& ws);

/// The check that the employee journal makes as it opens: at the first opening of a new day, on any workstation, at
/// most once a run, and only with `nast.sta` on, `recalculating` is given the work of recalculateAll to run (behind
/// a notice, say). The day is stamped in ldds whether the setting is on or not. True when it recalculated.
bool checkLengthsOfService(Workstation& ws,
                           const std::function<void(const std::function<void()>& work)>& recalculating = {});

} // namespace tarvel::employees
