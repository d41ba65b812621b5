#include "employees/staff/rules/pay.h"

#include "core/error.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvel::employees {

using namespace sotr;

namespace {

/// Release 2.8 has no rate share: the whole salary counts.
double rateShare(const Workstation& ws, const Row& employee)
{
    return ws.isRelease28() ? 1.0 : employee[dokl];
}

Money share(Money amount, double factor)
{
    // Past the range of kopecks, its end, which no box reads, rather than a figure that rounding made up.
    const double kopecks = std::round(double(amount.kopecks()) * factor);
    constexpr double bound = 0x1p63;
    if (!(kopecks < bound && kopecks >= -bound))
        return Money::fromKopecks(kopecks < 0 ? std::numeric_limits<qint64>::min()
                                              : std::numeric_limits<qint64>::max());
    return Money::fromKopecks(qint64(kopecks));
}

Money amountOf(const Workstation& ws, const Row& employee, const Allowance& allowance)
{
    return allowanceAmount(ws, employee, employee[okl], employee[allowance.percent]);
}

/// The total from the amounts as they will stand once `changed` is written, which are worked out from the percents
/// `from`. Throws where it is no figure: the salary, a percent or an amount that it sums does not read as stored, or
/// it is only a bound.
Values withTotal(const Workstation& ws, const Row& employee, Values changed, std::vector<FieldRef> from = {})
{
    std::vector<FieldRef> read = std::move(from);
    read.emplace_back(okl);
    if (!ws.isRelease28())
        read.emplace_back(dokl);
    Sum total = share(employee[okl], rateShare(ws, employee));
    for (int at = 0; at < countedAllowances(ws); ++at) {
        const Allowance& allowance = allowances()[at];
        const auto written =
            std::ranges::find(changed, static_cast<const AnyField*>(&allowance.amount), &Assignment::field);
        if (written == changed.end())
            read.emplace_back(allowance.amount);
        total += written == changed.end() ? employee[allowance.amount] : fromValue<Money>(written->value);
    }
    // A total past a box, or one of an amount worked out past it, is the typed box's to refuse, by its figures.
    const bool readable = employee.readsAsStored(read);
    const bool workedOutFit =
        std::ranges::all_of(changed, [](const Assignment& to) { return fitsABox(to.field->kind(), to.value); });
    if (!readable || (!total.isExact() && workedOutFit))
        throw NotWorkedOut("«Оклад с надбавками» не изменён: " + whyNoTotal(readable ? total : Sum()));
    changed.emplace_back(itogo, total.amount());
    return changed;
}

} // namespace

const std::array<Allowance, 6>& allowances()
{
    static const std::array<Allowance, 6> all{
        {{nadpro, nadrub}, {nadpro1, nadrub1}, {nadpro2, nadrub2}, {upr, kat}, {npnd, dpnd}, {chepriz, chepridol}}};
    return all;
}

int countedAllowances(const Workstation& ws)
{
    return ws.isRelease28() ? 3 : 6;
}

Values afterSalary(const Workstation& ws, const Row& employee)
{
    Values amounts;
    std::vector<FieldRef> percents;
    for (int at = 0; at < countedAllowances(ws); ++at) {
        amounts.emplace_back(allowances()[at].amount, amountOf(ws, employee, allowances()[at]));
        percents.emplace_back(allowances()[at].percent);
    }
    return withTotal(ws, employee, amounts, percents);
}

Values afterPercent(const Workstation& ws, const Row& employee, const Allowance& allowance)
{
    return withTotal(ws, employee, {{allowance.amount, amountOf(ws, employee, allowance)}}, {allowance.percent});
}

Values afterMainPercent(const Workstation& ws, const Row& employee)
{
    return afterPercent(ws, employee, allowances()[0]);
}

Values afterMainAmount(const Workstation& ws, const Row& employee)
{
    return withTotal(ws, employee, {});
}

Money allowanceAmount(const Workstation& ws, const Row& employee, Money salary, double percent)
{
    return share(salary, percent / 100 * rateShare(ws, employee));
}

std::optional<Sum> totalWith(const Workstation& ws, const Row& employee, Money salary,
                             const std::array<Money, 3>& amounts)
{
    if (!ws.isRelease28() && !employee.readsAsStored({dokl}))
        return std::nullopt;
    Sum total = share(salary, rateShare(ws, employee));
    for (int at = 0; at < countedAllowances(ws); ++at) {
        if (at >= 3 && !employee.readsAsStored({allowances()[at].amount}))
            return std::nullopt;
        total += at < 3 ? amounts[at] : employee[allowances()[at].amount];
    }
    return total;
}

} // namespace tarvel::employees
