#pragma once

#include "employees/vacations/rules/leave_order.h"
#include "office/document.h"
#include "paper/report.h"
#include "store/row.h"

namespace tarvel::employees {

// The hiring order (unified form T-1) and the dismissal order (T-8) of one employee, printed or as the values of a
// template's fields. Everything is read from the employee's row and the organisation's requisites (`chtek`), never
// from what an earlier order left behind.

/// "t1", or "t1ktu" for an employee with a labour participation coefficient, which it shows.
Report hiringOrderForm(const Row& employee, const Row& organisation);
/// `orderDate` is the one asked for just before: the row keeps none of its own for the printed order.
Report dismissalOrderForm(const Row& employee, const Row& organisation, Date orderDate);

/// The fields of the templates "prikt1" and "prikt8", and of the labour contract, by their names.
office::FieldValues orderFields(const Row& employee, const Row& organisation);

// The orders and the agreement of one row of the employee's awards, penalties or material liability.

/// "t11", the award order of the unified form T-11, with the amount in figures and in words.
Report awardOrderForm(const Row& employee, const Row& organisation, const Row& award);
/// The fields of "prikt11", the same order as a template: those of `orderFields` and the award's.
office::FieldValues awardFields(const Row& employee, const Row& organisation, const Row& award);
/// The fields of "prikvzisk", the penalty order.
office::FieldValues penaltyFields(const Row& employee, const Row& organisation, const Row& penalty);
/// The fields of "dogmat", the agreement on material liability.
office::FieldValues liabilityFields(const Row& employee, const Row& organisation, const Row& agreement);
/// "t5": the order of one transfer, a row of perev, from its own row: the employee's only for his name and number.
Report transferOrderForm(const Row& employee, const Row& transfer, const Row& organisation);
/// The fields of the template "prikt5": those of `orderFields` and the transfer's, whose order number and date
/// stand in for the hiring order's.
office::FieldValues transferFields(const Row& employee, const Row& transfer, const Row& organisation);

/// "t6": the leave order of one vacation row, under its number and `orderDate`, with the leave's phrases.
Report leaveOrderForm(const Row& employee, const Row& organisation, const Row& vacation, Date orderDate,
                      const LeavePhrases& phrases);
/// The fields of the template "prikt6", the same order as a document: those of `orderFields` and the leave's, whose
/// order number and date stand in for the hiring order's.
office::FieldValues leaveFields(const Row& employee, const Row& organisation, const Row& vacation, Date orderDate,
                                const LeavePhrases& phrases);

/// «"05" марта 2025 г.», or blanks to write the date in by hand.
QString quotedDate(Date date);

} // namespace tarvel::employees
