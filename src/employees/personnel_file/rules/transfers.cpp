/*
 * Moves a transfer through its stages, from the first copy of the employee's state to the changes
 * it makes in sotr and oklad. Each writing function opens a transaction, reads the rows it depends
 * on anew by their ids, makes its checks and writes last, so a thrown Error stops the step before
 * it is complete. The helpers above the public functions build the sets of values that are to be
 * written, and the writers combine and store them. Totals and allowances are worked out here for
 * the dialog as well, so what it shows and what carryOut stores come from the same functions.
 */
#include "employees/personnel_file/rules/transfers.h"

#include "core/error.h"
#include "data/hr_details.h"
#include "employees/staff/rules/employment_dates.h"
#include "employees/staff/rules/pay.h"
#include "employees/staff/rules/posts.h"

#include <cmath>

namespace tarvel::employees {

using namespace perev;

namespace {

// The percent is turned into whole hundredths and divided by 10,000, so the scaling is done with
// integers: 12.5 becomes 1250, and a salary of 20,000 gives 2,500. Digits past the second decimal
// are rounded away first, so 33.333 counts as 33.33.
Money percentOf(Money salary, double percent)
{
    return salary.scaled(std::llround(percent * 100), 10'000);
}

// Reads the employee as he is now, not as some list showed him earlier. Called inside a
// transaction and before its first write, so a deleted employee ends the step with nothing
// written.
Row employeeRow(const Store& db, RowId employee)
{
    const Row row = db.row(sotr::table, employee);
    if (!row)
        throw Error("Сотрудник уже удален: перевод не записан.");
    return row;
}

/// The transfer's old side: the employee as he stands.
Values oldSide(const Row& employee)
{
    // In each pair the field to be written comes first and the field it is read from second. The
    // pairs in applied() run the other way, with the employee's fields first, so a new pay field
    // needs a pair in both, and one in vacancyOf() too.
    return employee.copiedInto({{oldotd, sotr::spod},
                                {olddol, sotr::doltru},
                                {oldokl, sotr::okl},
                                {oldnpro, sotr::nadpro},
                                {oldnrub, sotr::nadrub},
                                {oldnpro1, sotr::nadpro1},
                                {oldnrub1, sotr::nadrub1},
                                {oldnpro2, sotr::nadpro2},
                                {oldnrub2, sotr::nadrub2},
                                {oldktu, sotr::ktu}});
}

/// The employee as the transfer leaves him.
Values applied(const Workstation& ws, const Row& employee, const Row& transfer)
{
    // The total is not copied from the transfer's newit but worked out again from the salary and
    // the three amounts. writableTransferTotal throws where that gives no exact figure, so this
    // function then returns nothing to write.
    return transfer.copiedInto({{sotr::spod, newotd},
                                {sotr::doltru, newdol},
                                {sotr::okl, newokl},
                                {sotr::nadpro, nnadpro},
                                {sotr::nadrub, nnadrub},
                                {sotr::nadpro1, nnadpro1},
                                {sotr::nadrub1, nnadrub1},
                                {sotr::nadpro2, nnadpro2},
                                {sotr::nadrub2, nnadrub2},
                                {sotr::ktu, newktu}})
           + Values{{sotr::itogo, writableTransferTotal(ws, employee, transfer)}}
           // The new posts' forms, which documents print: the old ones would name where the employee was.
           + departmentNamed(ws.db, transfer[newotd]) + positionNamed(ws.db, transfer[newdol]);
}

/// The box of the transfer's dialog that shows what goes to the employee's field, for a refusal.
QString payCaption(const AnyField& field)
{
    // Holds the addresses of the field objects, as payCaption recognises a field by identity and
    // not by its name. A field without an entry is named in the refusal by its own name().
    const std::pair<const AnyField*, const char*> captions[] = {
        {&sotr::okl, "Оклад"},
        {&sotr::nadrub, "Надбавка 1 руб."},
        {&sotr::nadrub1, "Надбавка 2 руб."},
        {&sotr::nadrub2, "Надбавка 3 руб."},
        {&sotr::itogo, "Оклад с надбавками"},
    };
    const auto found = std::ranges::find(captions, &field, &std::pair<const AnyField*, const char*>::first);
    return found == std::end(captions) ? field.name() : QString(found->second);
}

/// Throws where the employee would get pay that no box of the card can show, which the card refuses to be typed: a
/// transfer stored so by another program, or a vacancy's, is not applied.
void requireShownPay(const Values& pay)
{
    // Goes through everything that is about to be written to the employee, the total included, and
    // stops at the first value that does not fit. The sign of the value tells pastTheRange which
    // end was passed.
    for (const Assignment& to : pay)
        if (!fitsABox(to.field->kind(), to.value))
            throw Error(u'«' + payCaption(*to.field) + "» " + shownText(to.field->kind(), to.value) + ": "
                        + pastTheRange(fromValue<double>(to.value) < 0) + ". Перевод не применен к сотруднику.");
}

/// The post that the employee leaves, as a vacancy of the branch; its total is the salary with the three allowances,
/// where they sum to a figure, and else none, as the copied amounts stand as stored.
Values vacancyOf(const Workstation& ws, const Row& transfer)
{
    // No nfam is given to the new row, while his is set: takeVacancy accepts a post only with his
    // set and nfam at zero. The department, position and pay come from the transfer's old side, so
    // the vacancy is the same whether or not the employee has already been updated.
    Values values =
        Values{
            {sotr::user1, ws.user.usid}, {sotr::levv, ws.user.lev}, {sotr::nfil, ws.settings.upravl}, {sotr::his, true}}
        + transfer.copiedInto({{sotr::spod, oldotd},
                               {sotr::doltru, olddol},
                               {sotr::okl, oldokl},
                               {sotr::nadpro, oldnpro},
                               {sotr::nadrub, oldnrub},
                               {sotr::nadpro1, oldnpro1},
                               {sotr::nadrub1, oldnrub1},
                               {sotr::nadpro2, oldnpro2},
                               {sotr::nadrub2, oldnrub2},
                               {sotr::ktu, oldktu}});
    // Only the rouble amounts count, not the percentages or the KTU: 30,000 with allowances of
    // 3,000, 1,500 and 0 gives 34,500. Without a total the vacancy is still made, just with no
    // itogo.
    if (const std::optional<Money> total = workedOutTotal(transfer, {oldokl, oldnrub, oldnrub1, oldnrub2}))
        values.emplace_back(sotr::itogo, *total);
    if (!ws.isRelease28())
        values.emplace_back(sotr::dokl, 1.0);
    return values;
}

/// The salary history's period of the new pay. The previous period keeps its end.
void addPeriod(Store& db, int employee, const Row& transfer)
{
    // The new row takes its nn1 from the numbering among this employee's own periods. Mind the
    // field names of the first allowance: its percent goes to oklad::proktu and its amount to
    // oklad::ktu, while the transfer's KTU goes to oklad::dop1. Matching the fields by name would
    // store an amount as a coefficient.
    db.numbers().insertNumbered(oklad::detail.nn1, rowsWith(oklad::detail.nn, employee),
                                Values{{oklad::detail.nn, employee},
                                       {oklad::detail.sot, transfer[detail.sot]},
                                       {oklad::detail.nfil, transfer[detail.nfil]},
                                       {oklad::dat1, transfer[dperev]},
                                       {oklad::dat2, transfer[srokper]}}
                                    + transfer.copiedInto({{oklad::okl, newokl},
                                                           {oklad::proktu, nnadpro},
                                                           {oklad::ktu, nnadrub},
                                                           {oklad::nadpro1, nnadpro1},
                                                           {oklad::nadrub1, nnadrub1},
                                                           {oklad::nadpro2, nnadpro2},
                                                           {oklad::nadrub2, nnadrub2},
                                                           {oklad::dop1, newktu}}));
}

} // namespace

// Everything is read and written in one transaction: the next nn1, the id from ln2, the mark of
// the first transfer and the values at hire. The employee's row is read once, so the transfer's
// old side and the values at hire cannot differ.
RowId appendTransfer(Workstation& ws, RowId employee)
{
    Store& db = ws.db;
    return db.transaction([&] {
        const Row row = employeeRow(db, employee);
        const int number = row[sotr::nfam];
        const Query his = rowsWith(detail.nn, number);
        // Asked before the insert, or the new row's own mark would be found. The mark decides and
        // not the number: with rows 1 and 2 present but neither marked, row 3 is the one marked as
        // first, and the values at hire are written again.
        const bool first = !db.exists(his.where(fir));
        Values values = Values{{detail.nn, number},
                               {detail.nn1, db.last(his)[detail.nn1] + 1},
                               {detail.sot, sotr::fullName(row)},
                               {detail.nfil, ws.settings.basaooo},
                               {n0, db.numbers().nextId(ln2)},
                               {fir, first}}
                        + oldSide(row);
        if (first) // whatever the transfer turns out to be, he was hired onto these
            db.update(employee, row.copiedInto({{sotr::perokl, sotr::okl},
                                                {sotr::pernad, sotr::nadrub},
                                                {sotr::perot, sotr::spod},
                                                {sotr::perdol, sotr::doltru}}));
        return db.insert(table, values);
    });
}

// The new side is written and the vacancy removed in one transaction, so the post is not left on
// offer once a transfer has taken it.
void takeVacancy(Workstation& ws, RowId transfer, RowId vacancy)
{
    Store& db = ws.db;
    db.transaction([&] {
        const Row post = db.row(sotr::table, vacancy);
        // Looked at inside the transaction, as the vacancy was chosen from a list that may be out
        // of date by now. A row that has since got an employee's number is no longer a vacancy,
        // even if his is still set.
        if (!post || !post[sotr::his] || post[sotr::nfam] != 0)
            throw Error("Эта вакансия уже занята или удалена. Выберите другую.");
        const Money salary = post[sotr::okl];
        // The rouble amounts are worked out from the percentages and not taken from the vacancy's
        // own nadrub fields: a salary of 40,000 with 15 percent gives 6,000.
        const Values amounts{{nnadrub, percentOf(salary, post[sotr::nadpro])},
                             {nnadrub1, percentOf(salary, post[sotr::nadpro1])},
                             {nnadrub2, percentOf(salary, post[sotr::nadpro2])}};
        // The fields that the three amounts depend on. Where mayWriteWorkedOut refuses, the update
        // leaves out nnadrub, nnadrub1 and nnadrub2, and the transfer keeps what it had in them;
        // the other fields are copied all the same.
        const std::vector<FieldRef> inputs{sotr::okl, sotr::nadpro, sotr::nadpro1, sotr::nadpro2};
        // The vacancy's own amounts as stored; the transfer's worked out from them only where they are figures.
        db.update(transfer, post.copiedInto({{newotd, sotr::spod},
                                             {newdol, sotr::doltru},
                                             {newokl, sotr::okl},
                                             {nnadpro, sotr::nadpro},
                                             {nnadpro1, sotr::nadpro1},
                                             {nnadpro2, sotr::nadpro2},
                                             {newit, sotr::itogo},
                                             {newktu, sotr::ktu}})
                                + (mayWriteWorkedOut(post, inputs, amounts) ? amounts : Values{}));
        db.remove(sotr::table, vacancy);
    });
}

// The place in this array is the allowance's index throughout: transferAmounts selects by it,
// newAllowanceCaption numbers by it and the dialog builds its lines from it. Reordering the
// entries would put an amount under another allowance's caption.
const std::array<NewAllowance, 3>& newAllowances()
{
    static const std::array<NewAllowance, 3> all{{{nnadpro, nnadrub}, {nnadpro1, nnadrub1}, {nnadpro2, nnadrub2}}};
    return all;
}

// The salary must be readable in every case, but a percent is read only if its amount is wanted.
// With `only` at 0, an unreadable second percent does not hinder the first allowance; without
// `only` it stops all three, as the throw discards the amounts gathered so far.
Values transferAmounts(const Workstation& ws, const Row& employee, const Row& transfer, std::optional<int> only)
{
    if (!transfer.readsAsStored({newokl}))
        throw Error("Надбавки не рассчитаны: «Оклад» записан так, что его нельзя прочитать.");
    const Money salary = transfer[newokl];
    Values amounts;
    for (int at = 0; at < int(newAllowances().size()); ++at) {
        if (only && at != *only)
            continue;
        const NewAllowance& allowance = newAllowances()[at];
        if (!transfer.readsAsStored({allowance.percent}))
            throw Error("Надбавки не рассчитаны: «" + newAllowanceCaption(at)
                        + " %» записана так, что её нельзя прочитать.");
        amounts.push_back({allowance.amount, allowanceAmount(ws, employee, salary, transfer[allowance.percent])});
    }
    return amounts;
}

QString newAllowanceCaption(int at)
{
    return "Надбавка " + QString::number(at + 1);
}

// Adds up the amounts as they stand on the transfer, without going back to the percentages, so an
// amount typed by hand counts as typed. An unreadable part gives nullopt, which differs from a Sum
// that was worked out but is not exact.
std::optional<Sum> transferTotal(const Workstation& ws, const Row& employee, const Row& transfer)
{
    if (!transfer.readsAsStored({newokl, nnadrub, nnadrub1, nnadrub2}))
        return std::nullopt;
    return totalWith(ws, employee, transfer[newokl], {transfer[nnadrub], transfer[nnadrub1], transfer[nnadrub2]});
}

Money writableTransferTotal(const Workstation& ws, const Row& employee, const Row& transfer)
{
    // An exact total past a box is refused with the rest of the pay, by its figure.
    const std::optional<Sum> total = transferTotal(ws, employee, transfer);
    // Both failures end here: a missing total is passed on as an empty Sum, so that whyNoTotal can
    // word the reason for either.
    if (!total || !total->isExact())
        throw Error("«Оклад с надбавками» не рассчитан: " + whyNoTotal(total.value_or(Sum()))
                    + " Перевод не применен к сотруднику.");
    return total->amount();
}

void carryOut(Workstation& ws, RowId transfer, RowId employee, const TransferOutcomes& outcomes)
{
    Store& db = ws.db;
    db.transaction([&] {
        const Row row = db.row(table, transfer);
        if (!row)
            throw Error("Перевод уже удален: сотрудник не изменен.");
        const Row person = employeeRow(db, employee);
        // The dates matter only when something is to be carried out. With no outcome chosen
        // nothing is written, though the transfer and the employee must still exist.
        if (outcomes.applied || outcomes.vacancy || outcomes.period)
            checkTransferDates(person, row);
        if (outcomes.applied) {
            const Values pay = applied(ws, person, row);
            // Must come before the update, as the refusal speaks of pay that has not been applied.
            requireShownPay(pay);
            db.update(employee, pay);
        }
        if (outcomes.vacancy)
            db.insert(sotr::table, vacancyOf(ws, row));
        if (outcomes.period)
            addPeriod(db, person[sotr::nfam], row);
    });
}

// Compares addresses, so it must be given the perev fields themselves; a copy of a field would get
// its plain name.
QString transferDateCaption(const AnyField& field)
{
    return &field == &dperev ? "Дата перевода" : &field == &srokper ? "Срок перевода" : field.name();
}

void checkTransferDates(const Row& employee, const Row& transfer)
{
    checkStoredDates(detail.dates, employee, transfer, transferDateCaption);
}

} // namespace tarvel::employees
