/*
 * Turns the criteria into one query, where a blank criterion becomes a condition that every row
 * meets, and sums the money of a query's contracts. selectedContracts starts from
 * visibleContracts, so what is hidden from the user stays out of totals taken of its result.
 */
#include "contracts/rules/totals.h"

#include "contracts/rules/register.h"
#include "contracts/rules/search.h"
#include "core/text.h"
#include "data/attorney.h"
#include "data/contract_directories.h"

namespace tarvel::contracts {

using namespace preddog;

namespace {

Filter inState(Registration state)
{
    switch (state) {
    case Registration::Registered: return reg;
    case Registration::Unregistered: return !reg;
    case Registration::Any: break;
    }
    return everyRow();
}

// Compares names, not keys: the contract holds the directory row's text.
Filter holds(const Field<QString>& field, const Row& chosen, const Field<QString>& itsField)
{
    return chosen ? sameName(field, chosen[itsField]) : everyRow();
}

// The separator belongs to the prefix: group 3 takes in 3/1 and 3.1, but not 31/1.
Filter inGroupOf(const Row& classification)
{
    if (!classification)
        return everyRow();
    const QString group = digits(classification[prdspd::nn]);
    return beginsWith(kdog, group + '/') || beginsWith(kdog, group + '.');
}

} // namespace

Query selectedContracts(const Workstation& ws, const Criteria& by)
{
    // A blank end becomes a far date, so the range test below stays in force and drops contracts
    // without a date.
    const Date first = by.fromDate.isEmpty() ? Date(1900, 1, 1) : by.fromDate;
    const Date last = by.toDate.isEmpty() ? Date(2099, 1, 1) : by.toDate;
    return visibleContracts(ws)
        .where(inState(by.registration))
        .where(within(nreg, by.fromNumber, by.toNumber))
        .where(between(datzak, first, last))
        .where(by.counterparty ? withParty(*by.counterparty) : everyRow())
        .where(holds(karu, by.branch, spruf::naim))
        .where(inGroupOf(by.classification))
        .where(holds(nkompet, by.competence, prdspko.n))
        .where(holds(kol, by.numberOfParties, prdspkl.nam))
        .where(holds(nopka, by.method, prdspok.n))
        .where(holds(nviddog, by.kind, prdspvd.n))
        .where(holds(nperiod, by.periodicity, prdsppr.n))
        .where(holds(nsrok, by.term, prdspsd.n))
        .orderedBy(byRegistrationNumber(ws));
}

Totals totalsOf(const Store& db, const Query& contracts)
{
    const Filter income = sameName(ndohras, incomeCode);
    const Filter expense = sameName(ndohras, expenseCode);
    // The order matters, as the sums are picked by index below: 0 and 1 are income, 2 and 3
    // expense, 4 and 5 the balance.
    const std::vector<Sum> sums =
        db.sums({onlyWhere(income, summa), onlyWhere(income, nds), onlyWhere(expense, summa), onlyWhere(expense, nds),
                 balanceOf(income, expense, summa), balanceOf(income, expense, nds)},
                contracts);
    return {.income = {sums[0], sums[1]}, .expense = {sums[2], sums[3]}, .balance = {sums[4], sums[5]}};
}

} // namespace tarvel::contracts
