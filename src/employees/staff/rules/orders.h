#pragma once

#include "workstation/workstation.h"

#include <functional>
#include <optional>

namespace tarvel::employees {

// Every HR order is registered by one routine: a number from the branch's counter in chbas while automatic
// numbering is on, an id from priklnn and a row of the orders journal prikj. The counters are read and advanced in
// the transaction that registers, so that two workstations never get one number.

/// What an order screen registers. `number` and `date` are the order's fields in the record that it concerns,
/// into which a registration writes the number that it gives.
struct HrOrder {
    QString title; // namprik
    QString concerns; // nakogo
    const Field<QString>* number = nullptr;
    const Field<Date>* date = nullptr;
    /// An empty order date becomes today while numbering is automatic. The dismissal, which proposes its date
    /// itself, takes an empty one as it is.
    bool datesEmpty = true;
    /// The date that today becomes for an order held to the employment, so that the default is never refused.
    std::function<Date(Date today)> dated;
};

// The six orders. The hiring and the dismissal name the employee by the surname and joined initials, the others and
// the labour contracts by the full name, `sotr::fullName`. The transfer, award, penalty and leave orders are written
// into rows of other tables, whose fields their screens name.
HrOrder dismissalOrder(const Row& employee); // T-8, into npruvol and dapruv of sotr
HrOrder hiringOrder(const Row& employee); // T-1, into nprtru and dapri of sotr
HrOrder transferOrder(const Row& employee, const Field<QString>& number, const Field<Date>& date); // T-5
HrOrder awardOrder(const Row& employee, const Field<QString>& number, const Field<Date>& date); // T-11
/// "Приказ " and the penalty's description.
HrOrder penaltyOrder(const Row& employee, const QString& penalty, const Field<QString>& number,
                     const Field<Date>& date);
HrOrder leaveOrder(const Row& employee, const Field<QString>& number, const Field<Date>& date); // T-6

/// A number shown before it is registered, as the dismissal shows one. It is not reserved.
struct ProposedNumber {
    int counter = 0;
    QString text;
};
/// The branch's next order number while automatic numbering is on; nothing when it is off.
std::optional<ProposedNumber> proposeOrderNumber(const Workstation& ws);

/// Registers the order of the record `id`, which holds the order's fields. While automatic numbering is on, the
/// number is the branch's next one, written into the record: when `shown` was proposed and still stands in the
/// record unchanged, it is kept unless another record holds it meanwhile, and then the record gets the fresh
/// number; a number typed over the proposal is registered as typed. The counter only ever grows. While numbering is off
/// the record's number is registered as it stands, empty or not. Returns the number registered. Runs inside the
/// caller's transaction where there is one, so that the record's other changes and the order are one step.
QString registerOrder(Workstation& ws, RowId id, const HrOrder& order, const std::optional<ProposedNumber>& shown = {});

/// Gives the employee `id` of sotr a labour contract number from the branch's counter while automatic numbering is
/// on, and today as its date when it has none. Returns the number, or nothing while numbering is off.
std::optional<QString> numberContract(Workstation& ws, RowId employee);
/// The journal's row of the employee's labour contract as `employee` holds it, in the branch `branch` called
/// `branchName`, without its id: the term in the note and, where the release keeps them, the position and the term.
Values contractEntry(const Row& employee, int branch, const QString& branchName, Release release);
/// Appends the employee's labour contract, as the row now holds it, to trudog under an id from trulnn.
void journalContract(Workstation& ws, RowId employee);
/// A contract's note once the employee has been dismissed on `dismissed`.
QString noteWithDismissal(const QString& note, Date dismissed);
/// Notes the dismissal on the employee's labour contract, found by branch, date, number and name; nothing when no
/// contract matches.
void noteDismissal(Workstation& ws, const Row& employee, Date dismissed);

// The numbers that the branch's counters have given, as the branch's numbering row `branch` (which may be missing)
// writes them now. Numbers run on from year to year, so every one held counts. A counter passes over them and
// cannot be set below them.
/// In prikj, and in the fields of the branch's records that the order screens number (nprtru, npruvol, perev.npri,
/// poosh.ndoc, vsiska.ndoc, otpusk1.plus), where a number may stand that was typed and never journalled.
HeldNumbers heldOrderNumbers(const Settings& settings, const Row& branch);
HeldNumbers heldContractNumbers(const Settings& settings, const Row& branch); // in trudog and the employees' rows
HeldNumbers heldPersonnelNumbers(const Settings& settings); // of the branch's employees, vacancies and versions

/// The next personnel number, when the branch gives them automatically (chbas.tabn); nothing otherwise.
std::optional<int> takePersonnelNumber(Workstation& ws);

} // namespace tarvel::employees
