/*
 * Numbers and journals HR orders and labour contracts, and gives personnel numbers. A small
 * function per kind of order fills an HrOrder with a title, a name and pointers to the record's
 * number and date fields; registerOrder works through those pointers, so it need not know the
 * kind. Numbers come from counters in the branch's chbas row, checked against the held ones
 * gathered from journals and records. A contract takes two calls, numberContract and then
 * journalContract, and noteDismissal later finds the journal row by the values written there.
 */
#include "employees/staff/rules/orders.h"

#include "core/error.h"
#include "core/text.h"
#include "data/hr.h"
#include "data/hr_career.h"
#include "data/hr_details.h"
#include "data/hr_orders.h"
#include "data/hr_reminders.h"
#include "employees/staff/rules/employment_dates.h"

namespace tarvel::employees {

namespace {

// Applies both when a contract is journalled and when noteDismissal looks for it by name. With
// different lengths in the two places, the search would miss a longer name.
const int contractNameLength = 240;

Row branchRow(const Store& db, int branch)
{
    return db.first(rowsWith(chbas::nn, branch));
}

Composition orderComposition(const Row& branch)
{
    return {branch.text(chbas::prefpri1).trimmed(), branch.text(chbas::prefpri2).trimmed()};
}

Composition contractComposition(const Row& branch)
{
    return {branch.text(chbas::prefdog1).trimmed(), branch.text(chbas::prefdog2).trimmed()};
}

/// The branch's next number of a kind whose counter holds the next to issue, passing over those held. Without a
/// numbering row there is no counter: the first number not held.
int takeNext(Store& db, const Row& branch, const Field<int>& next, const HeldNumbers& held)
{
    // Without the row no counter is advanced, so only the held numbers prevent a repeat: with 1
    // and 2 held the answer is 3, and 3 again until that is written to a record.
    return branch ? db.numbers().take(next, branch.id(), held) : db.numbers().firstUnheld(1, held);
}

HrOrder ofEmployee(const QString& title, const QString& concerns, const Field<QString>& number, const Field<Date>& date)
{
    // Keeps the addresses of the fields, so they must outlive the order. `datesEmpty` and `dated`
    // stay at their defaults, by which an empty date becomes plain today.
    return {.title = title, .concerns = concerns, .number = &number, .date = &date};
}

/// The orders whose dates the employment's rule checks are dated by default as it takes them.
std::function<Date(Date)> heldToTheEmployment(const Row& employee)
{
    // The row is captured by value, as the function is called later, when the caller's row may be
    // gone.
    return [employee](Date today) { return orderedWithin(employee, today); };
}

QString contractName(const Row& employee)
{
    return sotr::fullName(employee).left(contractNameLength);
}

/// The field of the branch's records into which an order screen writes the order's number. A number stands there
/// before it is journalled, or without being journalled when it was typed.
struct OrderField {
    const Field<QString>* number;
    Query records;
};

std::vector<OrderField> orderFields(const Settings& settings)
{
    const Query staff = from(sotr::table).where(sotr::ofBranch(settings.upravl));
    const auto ofBranch = [&](const DetailRow& detail) {
        return from(detail.nn.table()).where(detail.nfil == settings.basaooo);
    };
    // An order that writes its number into a further field needs an entry here, or a number typed
    // there and never journalled could be issued again.
    return {{&sotr::nprtru, staff},
            {&sotr::npruvol, staff},
            {&perev::npri, ofBranch(perev::detail)},
            {&poosh::ndoc, ofBranch(poosh::detail)},
            {&vsiska::ndoc, ofBranch(vsiska::detail)},
            {&otpusk1::plus, ofBranch(otpusk1::detail)}};
}

/// The numbers held but the one in the field `number` of the record `renumbered`, which is about to be replaced.
HeldNumbers heldBut(const Settings& settings, const Row& branch, const Field<QString>* number, RowId renumbered)
{
    const Composition composition = orderComposition(branch);
    HeldNumbers held(prikj::nom, rowsWith(prikj::nfill, digits(settings.basaooo)), composition);
    // The journal counts whole; just one field of one record is left out. Renumbering the
    // dismissal in row 5 ignores npruvol there, but still counts nprtru of that row and npruvol of
    // the others. A null `number` matches no field and leaves nothing out.
    for (const auto& [field, records] : orderFields(settings))
        held.orIn(*field, field == number ? records.where(!hasId(field->table(), renumbered)) : records, composition);
    return held;
}

} // namespace

HrOrder dismissalOrder(const Row& employee)
{
    HrOrder order = ofEmployee("Приказ об увольнении работника (Т-8)",
                               sotr::famer(employee, sotr::Initials::Joined) + ", ", sotr::npruvol, sotr::dapruv);
    order.datesEmpty = false;
    return order;
}

HrOrder hiringOrder(const Row& employee)
{
    HrOrder order = ofEmployee("Приказ о приеме работника на работу (Т-1)",
                               sotr::famer(employee, sotr::Initials::Joined), sotr::nprtru, sotr::dapri);
    order.dated = heldToTheEmployment(employee);
    return order;
}

HrOrder transferOrder(const Row& employee, const Field<QString>& number, const Field<Date>& date)
{
    HrOrder order =
        ofEmployee("Приказ о переводе работника на другую работу (Т-5)", sotr::fullName(employee), number, date);
    order.dated = heldToTheEmployment(employee);
    return order;
}

HrOrder awardOrder(const Row& employee, const Field<QString>& number, const Field<Date>& date)
{
    return ofEmployee("Приказ о поощрении работника (Т-11)", sotr::fullName(employee), number, date);
}

HrOrder penaltyOrder(const Row& employee, const QString& penalty, const Field<QString>& number, const Field<Date>& date)
{
    // The outer trim drops the space that remains when the penalty is blank, giving just "Приказ".
    return ofEmployee(("Приказ " + penalty.trimmed()).trimmed(), sotr::fullName(employee), number, date);
}

HrOrder leaveOrder(const Row& employee, const Field<QString>& number, const Field<Date>& date)
{
    return ofEmployee("Приказ о предоставлении отпуска работнику (Т-6)", sotr::fullName(employee), number, date);
}

HeldNumbers heldOrderNumbers(const Settings& settings, const Row& branch)
{
    return heldBut(settings, branch, nullptr, 0);
}

HeldNumbers heldContractNumbers(const Settings& settings, const Row& branch)
{
    // A number is given to the employee's row first, and journalled once the contract's details are in.
    const Composition composition = contractComposition(branch);
    return HeldNumbers(trudog::nom, rowsWith(trudog::nfill, digits(settings.basaooo)), composition)
        .orIn(sotr::ndtru, from(sotr::table).where(sotr::ofBranch(settings.upravl)), composition);
}

HeldNumbers heldPersonnelNumbers(const Settings& settings)
{
    return HeldNumbers(sotr::tn, from(sotr::table).where(sotr::ofBranch(settings.upravl)));
}

std::optional<ProposedNumber> proposeOrderNumber(const Workstation& ws)
{
    if (!ws.settings.avtoprik)
        return std::nullopt;
    const Row branch = branchRow(ws.db, ws.settings.basaooo);
    // The counter is not advanced, so two screens may show the same number and registerOrder
    // settles it. With 15 stored and 15 and 16 held, 17 is proposed.
    const int counter =
        ws.db.numbers().firstUnheld(branch ? branch[chbas::nompri] : 1, heldOrderNumbers(ws.settings, branch));
    return ProposedNumber{counter, orderComposition(branch).text(counter)};
}

QString registerOrder(Workstation& ws, RowId id, const HrOrder& order, const std::optional<ProposedNumber>& shown)
{
    Store& db = ws.db;
    return db.transaction([&] {
        // Read again inside the transaction, so that the number and date judged below are those
        // now stored, not those a screen was opened with.
        const Row record = db.row(order.number->table(), id);
        if (!record)
            throw Error("Приказ не зарегистрирован: запись, к которой он относится, уже удалена.");
        QString number = record[*order.number].trimmed();
        Values own;
        Date date = record[*order.date];
        // A date is given with a number: while numbering is off, the record's date is registered as it stands.
        if (order.datesEmpty && ws.settings.avtoprik && date.isEmpty()) {
            date = order.dated ? order.dated(ws.today()) : ws.today();
            own.push_back({*order.date, date});
        }
        if (ws.settings.avtoprik) {
            const Row branch = branchRow(db, ws.settings.basaooo);
            const int stored = branch ? branch[chbas::nompri] : 1;
            // The record's own number is left out, or a proposal already saved in it would count
            // as held and be replaced.
            const HeldNumbers held = heldBut(ws.settings, branch, order.number, id);
            // Typed over, the proposal is spent. Standing, it is kept while no other record holds it: the records
            // that show a proposal hold it, and the others' numbering passes over it.
            if (shown && (number != shown->text.trimmed() || !db.numbers().holds(held, shown->counter))) {
                // The counter holds the next number to issue, hence the 1: a proposal of 17 moves
                // a stored 15 to 18. If another workstation has moved it to 20 meanwhile, it
                // stays.
                if (branch && shown->counter + 1 > stored)
                    db.update(branch.id(), {{chbas::nompri, shown->counter + 1}});
            } else {
                // Reached without a proposal, or when another record holds the one shown. What
                // stood in the record is overwritten, and `number` follows so that record and
                // journal agree.
                number = orderComposition(branch).text(takeNext(db, branch, chbas::nompri, held));
                own.push_back({*order.number, number});
            }
        }
        if (!own.empty())
            db.update(id, own);
        // The journal row's id has its own counter and does not depend on the order's number,
        // which may be typed or empty.
        const int orderId = db.numbers().next(priklnn::counter);
        db.insert(prikj::table, {{prikj::nn, orderId},
                                 {prikj::nfill, digits(ws.settings.basaooo)},
                                 {prikj::fill, ws.settings.basaooo1.trimmed()},
                                 {prikj::nom, number},
                                 {prikj::datt, date},
                                 {prikj::namprik, order.title},
                                 {prikj::nakogo, order.concerns}});
        return number;
    });
}

std::optional<QString> numberContract(Workstation& ws, RowId employee)
{
    if (!ws.settings.avtoprik)
        return std::nullopt;
    Store& db = ws.db;
    return db.transaction([&] {
        const Row row = db.row(sotr::table, employee);
        const Row branch = branchRow(db, ws.settings.basaooo);
        const Date date = row[sotr::dztk].isEmpty() ? ws.today() : row[sotr::dztk];
        // The employee's present ndtru counts as held too, so a second call gives a further number
        // instead of repeating the first.
        const HeldNumbers held = heldContractNumbers(ws.settings, branch);
        const QString number = contractComposition(branch).text(takeNext(db, branch, chbas::nomdog, held));
        Values own{{sotr::ndtru, number}};
        if (row[sotr::dztk].isEmpty())
            own.push_back({sotr::dztk, date});
        db.update(employee, own);
        return number;
    });
}

Values contractEntry(const Row& employee, int branch, const QString& branchName, Release release)
{
    const Date term = employee[sotr::sdtru];
    // Branch, date, number and name are written in the form in which noteDismissal searches for
    // them; a change on one side has to be made on the other.
    Values contract{{trudog::nfill, digits(branch)},
                    {trudog::fill, branchName.trimmed()},
                    {trudog::nom, employee[sotr::ndtru].trimmed()},
                    {trudog::datt, employee[sotr::dztk]},
                    {trudog::namprik, "Трудовой договор"},
                    {trudog::nakogo, contractName(employee)},
                    {trudog::prim, term.isEmpty() ? QString() : "Срок договора " + term.text()}};
    // Release 2.8 has neither field, so there the term stands in the note alone.
    if (release != Release::V28)
        contract = contract + Values{{trudog::dol, employee[sotr::doltru]}, {trudog::datdog, term}};
    return contract;
}

void journalContract(Workstation& ws, RowId employee)
{
    Store& db = ws.db;
    db.transaction([&] {
        // The row is read here, so the contract's number, date and term must be saved before this
        // call to reach the journal.
        const Row row = db.row(sotr::table, employee);
        db.insert(trudog::table, Values{{trudog::nn, db.numbers().next(trulnn::counter)}}
                                     + contractEntry(row, ws.settings.basaooo, ws.settings.basaooo1, ws.release));
    });
}

QString noteWithDismissal(const QString& note, Date dismissed)
{
    return note.trimmed() + ", уволен " + dismissed.text();
}

void noteDismissal(Workstation& ws, const Row& employee, Date dismissed)
{
    // `employee` must still carry the number and date that were journalled: if either has changed
    // since, no row matches.
    const Query contract =
        from(trudog::table)
            .where(sameName(trudog::nfill, digits(ws.settings.basaooo)) && trudog::datt == employee[sotr::dztk]
                   && sameName(trudog::nom, employee[sotr::ndtru].trimmed())
                   && sameName(trudog::nakogo, contractName(employee)));
    ws.db.transaction([&] {
        if (const Row row = ws.db.first(contract))
            ws.db.update(row.id(), {{trudog::prim, noteWithDismissal(row[trudog::prim], dismissed)}});
    });
}

std::optional<int> takePersonnelNumber(Workstation& ws)
{
    return ws.db.transaction([&]() -> std::optional<int> {
        const Row branch = branchRow(ws.db, ws.settings.basaooo);
        // A missing numbering row and an unset tabn both end here, before the counter is touched.
        if (!branch || !branch[chbas::tabn])
            return std::nullopt;
        const int number = ws.db.numbers().next(chbas::tabno, branch.id(), heldPersonnelNumbers(ws.settings));
        // Written in the transaction that draws the number, so neither change stands without the
        // other.
        ws.db.update(branch.id(), {{chbas::tabno1, 1}});
        return number;
    });
}

} // namespace tarvel::employees
