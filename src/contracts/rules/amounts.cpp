#include "contracts/rules/amounts.h"

#include "core/error.h"
#include "data/contracts.h"

namespace tarvel::contracts {

using namespace preddog;

namespace {

constexpr Money hundredPercent = Money::fromRoubles(100);

Money percentOf(Money amount, Money percent)
{
    return amount.scaled(percent.kopecks(), hundredPercent.kopecks());
}

Money vatWithin(Money sum, Money rate)
{
    return sum.scaled(rate.kopecks(), (hundredPercent + rate).kopecks());
}

/// Throws where a figure that the amounts are worked out from does not read as stored: they would be worked out from
/// what is read in its place. Said only for a value typed, as a box passed over has nothing to refuse.
void requireRead(const Row& contract, const Field<Money>& figure, const QString& caption)
{
    if (!contract.readsAsStored({figure}))
        throw NotWorkedOut("Суммы договора не рассчитаны: значение «" + caption
                           + "» записано так, что его нельзя прочитать.");
}

Values advanceOf(Money sum, const Row& contract)
{
    requireRead(contract, provans, "Аванс, процент");
    return {{savans, percentOf(sum, contract[provans])}};
}

} // namespace

Values fromSum(const Row& contract)
{
    requireRead(contract, summa, "Сумма договора");
    const Money sum = contract[summa];
    if (contract[neobnds])
        return Values{{sumbez, sum}} + advanceOf(sum, contract);
    requireRead(contract, ndsspe, "% НДС");
    const Money vat = vatWithin(sum, contract[ndsspe]);
    return Values{{nds, vat}, {sumbez, sum - vat}} + advanceOf(sum, contract);
}

Values fromSumWithoutVat(const Row& contract)
{
    requireRead(contract, sumbez, "Сумма без НДС");
    const Money net = contract[sumbez];
    if (contract[neobnds])
        return Values{{summa, net}} + advanceOf(net, contract);
    requireRead(contract, ndsspe, "% НДС");
    // Two sums a kopeck apart can have the same net amount. Passing through its box must not swap them.
    if (contract.readsAsStored({summa}) && contract[summa] - vatWithin(contract[summa], contract[ndsspe]) == net)
        return fromSum(contract);
    const Money vat = percentOf(net, contract[ndsspe]);
    return Values{{nds, vat}, {summa, net + vat}} + advanceOf(net + vat, contract);
}

Values fromAdvancePercent(const Row& contract)
{
    requireRead(contract, summa, "Сумма договора");
    return advanceOf(contract[summa], contract);
}

Values fromAdvance(const Row& contract)
{
    requireRead(contract, summa, "Сумма договора");
    requireRead(contract, savans, "Аванс, сумма");
    if (contract[summa] <= Money())
        return {};
    return {{provans, hundredPercent.scaled(contract[savans].kopecks(), contract[summa].kopecks())}};
}

Values fromVatExemption(const Row& contract)
{
    if (!contract[neobnds])
        return {};
    return {{nds, Money()}, {ndsspe, Money()}, {sumbez, contract[summa]}};
}

} // namespace tarvel::contracts
