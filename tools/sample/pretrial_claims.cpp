/*
 * Fills the register of pretrial claims with one claim for each number from 1 to the company's
 * count. Each row is put together from separate sets of values: the visibility, the claim itself,
 * an outcome where the deadline has passed, and the executor. Counterparties and executors are
 * drawn from their registers, which must be filled first.
 */
#include "data/pretrial_claims.h"

#include "data/complaint_directories.h"
#include "data/counterparties.h"
#include "sample/company.h"

namespace tarvel::sample {
namespace {

// Each subject is continued with " по договору " and a contract, so it must read well before those
// words.
constexpr const char* subjects[] = {
    "Оплата просроченной задолженности",        "Неустойка за нарушение срока выполнения работ",
    "Возврат аванса после расторжения",         "Возмещение стоимости некачественного товара",
    "Устранение недостатков выполненных работ", "Оплата оказанных услуг",
};

// The closing mark and the result are set together, so no claim is closed without a result.
Values outcome(Dice& dice)
{
    return {
        {preten::zakr, true},
        {preten::result, dice.oneOf({"Требования удовлетворены", "Удовлетворена частично, подписан график погашения",
                                     "Отказ, готовится исковое заявление"})}};
}

} // namespace

void addPretrialClaims(Company& company)
{
    Dice& dice = company.dice;
    const std::vector<Row> counterparties = company.db.rows(from(prdspka::table).where(!prdspka::his));
    // As the card's picker writes one: the lawyers of the complaints' executors.
    const std::vector<Row> executors = company.db.rows(from(shalisp::table).where(shalisp::kod > 0));
    for (int number = 1; number <= company.count; ++number) {
        const Row& counterparty = dice.pick(counterparties);
        const Date sent = company.dateOf(number);
        const Date deadline = sent + dice.between(10, 30);
        const Values claim{
            {preten::npret, number},
            {preten::datpr, sent},
            {preten::nkon, counterparty[prdspka::npor]},
            {preten::kontr, counterparty[prdspka::namek]},
            {preten::predm, dice.pick(subjects) + QString(" по договору ") + anyContract(dice)},
            {preten::summa, dice.roubles(20'000, 2'000'000)},
            {preten::srok, deadline},
        };
        const Row& executor = dice.pick(executors);
        // An open claim adds an empty set, which leaves both outcome fields out of the inserted
        // row.
        const Values answered = company.isStillOpen(deadline) ? Values() : outcome(dice);
        company.db.insert(preten::table,
                          company.anyVisibility(preten::visibility) + claim + answered
                              + Values{{preten::nisp, executor[shalisp::nnn]}, {preten::isp, executor[shalisp::fam]}});
    }
    // The loop chose the numbers itself without drawing on the counter, so the counter has to be
    // told the last one used.
    company.setCounter(lnpret, company.count);
}

} // namespace tarvel::sample
