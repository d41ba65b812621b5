#include "core/text.h"
#include "data/hr_career.h"
#include "data/hr_orders.h"
#include "sample/company.h"

namespace tarvel::sample {
namespace {

constexpr int ourBranch = 1;

/// Gives the orders their numbers and journal rows as the branch's numbering would have.
class OrderBook {
public:
    OrderBook(Store& db, QString branchName)
        : m_db(db), m_branchName(std::move(branchName)), m_branch(db.first(rowsWith(chbas::nn, ourBranch))),
          m_number(m_branch ? int(m_branch[chbas::nompri]) : 1), m_id(db.first(from(priklnn::table))[priklnn::pn])
    {}
    ~OrderBook()
    {
        if (m_branch)
            m_db.update(m_branch.id(), {{chbas::nompri, m_number}});
        m_db.updateFirst({{priklnn::pn, m_id}, {priklnn::pn1, 1}});
    }

    QString registered(const QString& title, const Row& employee, Date on)
    {
        const QString number = digits(m_number++) + (m_branch ? m_branch.text(chbas::prefpri2).trimmed() : QString());
        m_db.insert(prikj::table, {{prikj::nn, m_id++},
                                   {prikj::nfill, digits(ourBranch)},
                                   {prikj::fill, m_branchName},
                                   {prikj::nom, number},
                                   {prikj::datt, on},
                                   {prikj::namprik, title},
                                   {prikj::nakogo, sotr::fullName(employee)}});
        return number;
    }

private:
    Store& m_db;
    QString m_branchName;
    Row m_branch;
    int m_number;
    int m_id;
};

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
    const Date left = employee[sotr::duvol].isEmpty() ? company.today - 1 : Date(employee[sotr::duvol]);
    return hired + company.dice.between(0, std::max(0, left - hired));
}

void addAwards(Company& company, OrderBook& orders, const Row& employee, int& id, int count)
{
    Dice& dice = company.dice;
    for (int row = 1; row <= count; ++row) {
        const Date on = dayServed(company, employee);
        const bool bonus = dice.chance(50);
        company.db.insert(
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
                    {poosh::ndoc, orders.registered("Приказ о поощрении работника (Т-11)", employee, on)},
                    {poosh::osnov, dice.oneOf({"представление руководителя структурного подразделения",
                                               "решение руководителя организации"})},
                    {poosh::summ, bonus ? dice.roubles(3'000, 25'000) : Money()}});
    }
}

void addPenalty(Company& company, OrderBook& orders, const Row& employee)
{
    Dice& dice = company.dice;
    const Date offence = dayServed(company, employee);
    const Date act = offence + dice.between(0, 1);
    const Date ordered = act + dice.between(1, 7);
    const QString particulars = "о применении дисциплинарного взыскания";
    company.db.insert(
        vsiska::table,
        ownedBy(vsiska::detail, employee, 1)
            + Values{{vsiska::svvsi, particulars},
                     {vsiska::vidvsi, dice.chance(70) ? "замечание" : "выговор"},
                     {vsiska::datvsi, ordered},
                     {vsiska::ndoc, orders.registered("Приказ " + particulars, employee, ordered)},
                     {vsiska::osnov, dice.oneOf({"акт об отсутствии на рабочем месте", "служебная записка руководителя",
                                                 "объяснительная записка работника"})},
                     {vsiska::prich, dice.oneOf({"опоздание на работу",
                                                 "отсутствие на рабочем месте без уважительных "
                                                 "причин",
                                                 "неисполнение должностных обязанностей"})},
                     {vsiska::dat, offence},
                     {vsiska::nomakt, digits(dice.between(1, 40))},
                     {vsiska::datakt, act}});
}

void addLiability(Company& company, const Row& employee)
{
    Dice& dice = company.dice;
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

void addCareerRecords(Company& company)
{
    Dice& dice = company.dice;
    OrderBook orders(company.db, company.organisation.shortName());
    int awardId = 0;
    for (const Row& employee :
         company.db.rows(from(sotr::table).where(!sotr::his && sotr::nfam > 0).orderedBy(sotr::nfam))) {
        if (company.fullFileOf(employee)) {
            addAwards(company, orders, employee, awardId, 3);
            addPenalty(company, orders, employee);
            addLiability(company, employee);
            continue;
        }
        if (dice.chance(35))
            addAwards(company, orders, employee, awardId, dice.between(1, 2));
        if (dice.chance(12))
            addPenalty(company, orders, employee);
        if (dice.chance(20))
            addLiability(company, employee);
    }
    company.setCounter(ln1, awardId);
}

} // namespace tarvel::sample
