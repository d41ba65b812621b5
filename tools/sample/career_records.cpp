/*
 * Gives sample employees awards, penalties and liability agreements. addCareerRecords walks the
 * personnel rows, which must already be in sotr, and decides by chance who gets what, except that
 * an employee with a full file gets everything. Each detail row starts with the fields from
 * ownedBy. Awards and penalties are then registered with company.orders under the id of the
 * inserted row, while liability agreements are just inserted.
 */
#include "core/text.h"
#include "data/hr_career.h"
#include "sample/company.h"

namespace tarvel::sample {
namespace {

constexpr int ourBranch = 1;

// Lets three tables share one set of leading fields: the DetailRow says which columns they are in
// a given table. The row argument numbers an employee's entries within one table, starting from 1.
Values ownedBy(const DetailRow& detail, const Row& employee, int row)
{
    return {{detail.nn, employee[sotr::nfam]},
            {detail.nn1, row},
            {detail.sot, sotr::fullName(employee)},
            {detail.nfil, ourBranch}};
}

/// A day of the employee's service, not later than yesterday.
Date dayServed(Company& company, const Row& employee)
{
    const Date hired = employee[sotr::dattru];
    // An employee who has left is bounded by the leaving date, anyone else by yesterday.
    const Date left = employee[sotr::duvol].isEmpty() ? company.today - 1 : Date(employee[sotr::duvol]);
    // For someone hired today the difference is -1; raising it to 0 keeps the range valid and
    // gives the hiring day itself. Ten days of service give a shift of 0 to 10 days.
    return hired + company.dice.between(0, std::max(0, left - hired));
}

// Uses two numberings: row starts again at 1 for each employee, while id is the caller's variable
// and runs on across all of them. If the first employee has 3 awards, the next one's first award
// has row 1 and id 4.
void addAwards(Company& company, const Row& employee, int& id, int count)
{
    Dice& dice = company.dice;
    for (int row = 1; row <= count; ++row) {
        const Date on = dayServed(company, employee);
        // Decides the kind and the sum together, so that money appears with a bonus and with
        // nothing else.
        const bool bonus = dice.chance(50);
        const RowId award = company.db.insert(
            poosh::table,
            ownedBy(poosh::detail, employee, row)
                + Values{
                    {poosh::n0, ++id},
                    {poosh::svpoosh, dice.oneOf({"за добросовестное исполнение трудовых обязанностей",
                                                 "за высокие показатели в работе по итогам года",
                                                 "за успешное завершение проекта в срок",
                                                 "в связи с юбилейной датой и многолетний труд"})},
                    {poosh::vidpoosh, bonus ? "выдача премии"
                                            : dice.oneOf({"объявление благодарности", "награждение почетной грамотой",
                                                          "награждение ценным подарком"})},
                    {poosh::datpoo, on},
                    {poosh::osnov, dice.oneOf({"представление руководителя структурного подразделения",
                                               "решение руководителя организации"})},
                    {poosh::summ, bonus ? dice.roubles(3'000, 25'000) : Money()}});
        // Needs the id that insert returned, so the row has to be written first. The order is
        // described by the fields that hold its number and date.
        company.orders.registered(employees::awardOrder(employee, poosh::ndoc, poosh::datpoo), award);
    }
}

// Writes a single row, always numbered 1, so it must run at most once per employee.
void addPenalty(Company& company, const Row& employee)
{
    Dice& dice = company.dice;
    const Date offence = dayServed(company, employee);
    // The dates follow one another: for an offence on the 10th, the act is dated the 10th or 11th
    // and the order 1 to 7 days after the act, so from the 11th to the 18th.
    const Date act = offence + dice.between(0, 1);
    const Date ordered = act + dice.between(1, 7);
    // Kept in a variable because the row and its order must carry the same words.
    const QString particulars = "о применении дисциплинарного взыскания";
    const RowId penalty = company.db.insert(
        vsiska::table,
        ownedBy(vsiska::detail, employee, 1)
            + Values{{vsiska::svvsi, particulars},
                     {vsiska::vidvsi, dice.chance(70) ? "замечание" : "выговор"},
                     {vsiska::datvsi, ordered},
                     {vsiska::osnov, dice.oneOf({"акт об отсутствии на рабочем месте", "служебная записка руководителя",
                                                 "объяснительная записка работника"})},
                     {vsiska::prich, dice.oneOf({"опоздание на работу",
                                                 "отсутствие на рабочем месте без уважительных "
                                                 "причин",
                                                 "неисполнение должностных обязанностей"})},
                     {vsiska::dat, offence},
                     {vsiska::nomakt, digits(dice.between(1, 40))},
                     {vsiska::datakt, act}});
    company.orders.registered(employees::penaltyOrder(employee, particulars, vsiska::ndoc, vsiska::datvsi), penalty);
}

// Dates the agreement to the hiring day. The row number is fixed at 1 here as well, so one call
// per employee is the limit.
void addLiability(Company& company, const Row& employee)
{
    Dice& dice = company.dice;
    // One choice for three phrases: the work, its link to the valuables and the valuables
    // themselves have to speak of either cash or stock.
    const bool cash = dice.chance(50);
    company.db.insert(
        matot::table,
        ownedBy(matot::detail, employee, 1)
            + Values{{matot::svmat, "полная индивидуальная материальная ответственность"},
                     {matot::ndog, "МО-" + digits(dice.between(1, 90))},
                     {matot::datzak, employee[sotr::dattru]},
                     {matot::rab, cash ? "кассовые операции" : "хранение и учёт материальных ценностей на складе"},
                     {matot::svaz, cash ? "обработкой и выдачей денежных средств" : "хранением материальных ценностей"},
                     {matot::cen, cash ? "денежные средства" : "товарно-материальные ценности"}});
}

} // namespace

// Goes through the employees once and keeps the award numbering for the whole run.
void addCareerRecords(Company& company)
{
    Dice& dice = company.dice;
    int awardId = 0;
    // The fixed order by nfam settles who gets which draws and award ids, whatever order the rows
    // are stored in.
    for (const Row& employee :
         company.db.rows(from(sotr::table).where(!sotr::his && sotr::nfam > 0).orderedBy(sotr::nfam))) {
        // Full files do not depend on chance: three awards, a penalty and an agreement.
        if (company.fullFileOf(employee)) {
            addAwards(company, employee, awardId, 3);
            addPenalty(company, employee);
            addLiability(company, employee);
            // Without this the draws below could add a second set, whose row numbers would start
            // at 1 again.
            continue;
        }
        // The three draws are independent, so an employee may end up with several kinds of record
        // or none.
        if (dice.chance(35))
            addAwards(company, employee, awardId, dice.between(1, 2));
        if (dice.chance(12))
            addPenalty(company, employee);
        if (dice.chance(20))
            addLiability(company, employee);
    }
    // awardId has grown by one per award, so it is now the last number used, or 0 without awards.
    company.setCounter(ln1, awardId);
}

} // namespace tarvel::sample
