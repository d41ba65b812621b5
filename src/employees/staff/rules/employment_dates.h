#pragma once

#include "data/hr.h"
#include "store/period_order.h"
#include "store/store.h"

#include <functional>

namespace tarvel::employees {

/// Whether the field is one of the dates that the hire and the dismissal are held to: the hire, the dismissal, the
/// dismissal order's date and the hiring order's, which may precede the hire but not outlast the dismissal.
bool isEmploymentDate(const AnyField& field);

/// Why the employee's dates cannot stand as `written` would leave them, a dismissal or its order dated before the
/// hire or a hiring order after the dismissal, naming both dates; empty where they can. Only a pair of which the write
/// sets a date is refused, so that a row stored otherwise is shown and printed as it is.
QString datesRefused(const Row& employee, const Values& written);

/// Throws an Error that says why, where the dates cannot stand so, or would end one of the card's periods before it
/// starts. Every write of those dates from a dialog goes through it.
void checkDates(const Row& employee, const Values& written);

/// Why `born` cannot be typed as the employee's birth date: it is later than `today`. A birth date that another program
/// stored so is shown as it is; one later than the hire, its order or the contract is refused as a period's start
/// (`sotr::life`, `sotr::orderedAlive`, `sotr::contractedAlive`), and so is one later than the start of the current
/// job (`sotr::workedAlive`).
QString birthDateRefused(Date born, Date today);
void checkBirthDate(Date born, Date today);
/// Why the current job cannot start on `start`: after `today` it would count for none of the lengths of service,
/// which would fall for it. Empty where it can.
QString currentJobRefused(Date start, Date today);

/// Throws where `date`, of what was, such as an earlier job's last day, lies after `today`: a length of service would
/// count the days to come. `caption` names its box or column.
void checkPast(Date date, Date today, const QString& caption);

/// How a refusal names a date: as the column or the box that shows it.
using DateCaption = FieldCaption;

/// Why a row of a table with these dates cannot stand as `written` would leave it: a date before the employee's
/// birth, a period that ends before it starts, an event before the employee's hire, or an event or a period's end after
/// the dismissal, naming both dates; empty where it can, and always where the dates are not checked. As with the hire,
/// only a date that the write sets is refused.
QString rowDatesRefused(const EmploymentDates& dates, const Row& employee, const Row& row, const Values& written,
                        const DateCaption& caption);
void checkRowDates(const EmploymentDates& dates, const Row& employee, const Row& row, const Values& written,
                   const DateCaption& caption);

/// As `rowDatesRefused` for every date of the row as it stands.
QString storedDatesRefused(const EmploymentDates& dates, const Row& employee, const Row& row,
                           const DateCaption& caption);

/// As `checkRowDates` for every date of the row as it stands, before something is done on the strength of it.
void checkStoredDates(const EmploymentDates& dates, const Row& employee, const Row& row, const DateCaption& caption);

/// `date`, or the dismissal where it falls after it: what an order is dated on by default, as an order may come before
/// the hire but never after the dismissal.
Date orderedWithin(const Row& employee, Date date);

/// `date`, or the nearest day of the employment where it falls outside: the hire's before it, the dismissal's after
/// it. What a new row is dated on by default, so that the default itself is never refused.
Date withinEmployment(const Row& employee, Date date);

/// A table of the personnel file, as a refusal of the hire names it.
struct PersonnelTable {
    QString caption;
    const Field<int>* owner; // the employee's number
    const EmploymentDates* dates;
};

/// Why the hire cannot move to `hired`: an event that a table checks comes before it among the employee's rows.
QString hireRefused(const Store& db, const Row& employee, Date hired, const std::vector<PersonnelTable>& tables);

/// Why the dismissal cannot move to `dismissed`: an event, or the end of a period, that a table checks comes after it.
QString dismissalRefused(const Store& db, const Row& employee, Date dismissed,
                         const std::vector<PersonnelTable>& tables);

/// Why the birth cannot move to `born`: a date that a table holds to the birth comes before it among the employee's
/// rows.
QString birthRefused(const Store& db, const Row& employee, Date born, const std::vector<PersonnelTable>& tables);

/// As `datesRefused`, and a hire or a dismissal written past an event of these tables is refused too, as is a birth
/// written past any of their dates that it bounds.
QString employmentRefused(const Store& db, const Row& employee, const Values& written,
                          const std::vector<PersonnelTable>& tables);
/// Throws an Error that says why, where the employment cannot stand so.
void checkEmployment(const Store& db, const Row& employee, const Values& written,
                     const std::vector<PersonnelTable>& tables);

} // namespace tarvel::employees
