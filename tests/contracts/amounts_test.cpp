/*
 * Feeds contracts to the rules that work out a contract's amounts and checks which unreadable
 * figure a refusal names. Each case starts from one sound set of figures, may damage one of them,
 * stores and rereads the contract, and applies one rule. The refusal text alone is compared, not
 * the amounts.
 */
#include "contracts/rules/amounts.h"

#include "core/error.h"
#include "data/contracts.h"
#include "support/workstation_test.h"

namespace tarvel::contracts {
namespace {

using namespace preddog;

class ContractAmounts : public WorkstationTest {};

// Turns the outcome into text that the table can hold: empty when the rule succeeds, otherwise the
// message of its Error. Exceptions of other types pass through.
QString refusalOf(Values (*rule)(const Row&), const Row& contract)
{
    try {
        rule(contract);
        return {};
    } catch (const Error& error) {
        return error.message();
    }
}

TEST_F(ContractAmounts, FollowOnlyFromFiguresThatReadAsStoredAndSayWhichDoesNot)
{
    using Rule = Values (*)(const Row&);
    // The figures agree: 1000 plus 20 percent is 1200, and an advance of 10 percent of that is
    // 120. Percentages are Money too, so 20 percent is written as 20 roubles.
    const Values sound{{summa, Money::fromRoubles(1200)},
                       {sumbez, Money::fromRoubles(1000)},
                       {ndsspe, Money::fromRoubles(20)},
                       {provans, Money::fromRoubles(10)},
                       {savans, Money::fromRoubles(120)}};
    // A figure that another program stored as none, what is worked out from it, and the refusal; none for a sound one.
    const struct {
        const Field<Money>* stored;
        Value value;
        Rule rule;
        QString refusal;
    } cases[] = {
        {nullptr, {}, fromSum, ""},
        {&ndsspe, -1e300, fromSum,
         "Суммы договора не рассчитаны: значение «% НДС» записано так, что его нельзя прочитать."},
        {&ndsspe, QString("garbage"), fromSumWithoutVat,
         "Суммы договора не рассчитаны: значение «% НДС» записано так, что его нельзя прочитать."},
        {&provans, 250.5, fromAdvancePercent,
         "Суммы договора не рассчитаны: значение «Аванс, процент» записано так, что его нельзя прочитать."},
        {&summa, 1e300, fromAdvance,
         "Суммы договора не рассчитаны: значение «Сумма договора» записано так, что его нельзя прочитать."},
        {&summa, 1e300, fromSumWithoutVat, ""}, // the sum is worked out anew from the net one
    };
    for (const auto& [stored, value, rule, refusal] : cases) {
        const std::string why = stored ? (stored->name() + " " + shownText(Kind::Amount, value)).toStdString() : "";
        Values values = sound;
        if (stored)
            values = values + Values{{stored, value}};
        // Going through the store gives the rule the figure as it reads back.
        const Row contract = db.row(table, db.insert(table, values));
        EXPECT_EQ(refusalOf(rule, contract), refusal) << why;
    }
}

} // namespace
} // namespace tarvel::contracts
