#include "contracts/rules/deadlines.h"

#include "contracts/rules/register.h"
#include "data/contract_children.h"
#include "data/contract_directories.h"
#include "data/settings.h"

namespace tarvel::contracts {

namespace {

/// The day of that month, or its last day when the month is too short.
Date dayIn(QDate month, int day)
{
    return {month.year(), month.month(), std::min(day, month.daysInMonth())};
}

/// The days of the month whose monthly due date is no later than `horizon`.
std::vector<int> daysDueBy(Date horizon, Date today)
{
    std::vector<int> days;
    for (int day = 1; day <= 31; ++day) {
        if (monthlyDueDate(day, today) <= horizon)
            days.push_back(day);
    }
    return days;
}

Date horizonOf(const Workstation& ws, const Field<int>& leadDays)
{
    return ws.today() + ws.db.first(leadDays.table())[leadDays];
}

Filter comesBy(const Expr<Date>& date, Date horizon)
{
    return date <= horizon && !isEmpty(date);
}

/// A user restricted to own records hears only of the contracts in the journal; any other, of every due row.
Query dueChildRows(const Workstation& ws, const Field<int>& contract, const Filter& due)
{
    const Filter inSight = ws.user.svrsv ? exists(visibleContracts(ws).where(preddog::nreg == contract)) : everyRow();
    return from(contract.table()).where(due && inSight);
}

} // namespace

bool isNearItsEnd(const Row& contract, Date today, int leadDays)
{
    const Date end = contract[preddog::dataok];
    return !end.isEmpty() && !contract[preddog::vig] && !contract[preddog::zakr] && end - leadDays < today;
}

Date monthlyDueDate(int dayOfMonth, Date today)
{
    const Date thisMonth = dayIn(today.toQDate(), dayOfMonth);
    return thisMonth >= today ? thisMonth : dayIn(today.toQDate().addMonths(1), dayOfMonth);
}

Query endingContracts(const Workstation& ws)
{
    using namespace preddog;
    const Date horizon = horizonOf(ws, prover::dog);
    const Filter monthly = beginsWith(usop, monthlyTerms);
    const Filter due =
        (comesBy(dataok, horizon) && !monthly) || (isOneOf(dayOf(dataok), daysDueBy(horizon, ws.today())) && monthly);
    return from(table).where(!zakr && due && ws.maySee(visibility));
}

Query overdueApprovals(const Workstation& ws)
{
    return dueChildRows(ws, dss::nnreg, !dss::sogl && comesBy(plusDays(dss::dn1, dss::dney), ws.today()));
}

Query duePayments(const Workstation& ws)
{
    return dueChildRows(ws, prddopp::nnreg, !prddopp::kl && comesBy(prddopp::datt, horizonOf(ws, nst1::kdn0)));
}

Query dueAgreements(const Workstation& ws)
{
    return dueChildRows(ws, prddops::nnreg, !prddops::kl && comesBy(prddops::datt1, horizonOf(ws, nst1::kdn10)));
}

} // namespace tarvel::contracts
