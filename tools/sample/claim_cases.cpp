/*
 * Writes what surrounds a sample lawsuit: complaints to higher courts, hearing days, enforcement,
 * further parties, judges and the duty paid. The functions work on a claim the caller supplies and
 * tie their rows to it by its key. Keys carries the running numbers for complaint and enforcement
 * rows from one claim to the next, so the same object must be passed throughout. addComplaints
 * also returns the values for the claim's own fields, which the caller has to store, as nothing
 * here writes to the claim itself.
 */
#include "sample/claim_cases.h"

#include "core/text.h"
#include "data/claim_instances.h"
#include "data/claim_parties.h"
#include "data/claim_payments.h"
#include "data/claim_status.h"
#include "data/claims.h"

namespace tarvel::sample {
namespace {

/// One instance: its rows, the claim's single fields that its latest row fills, and how its cases are numbered.
struct Level {
    // Names the columns through a reference, which lets addComplaintRow serve three tables with
    // the same code.
    const InstanceTable& rows;
    const Field<QString>& nam;
    const Field<Date>& datt;
    const Field<QString>& mesto;
    const Field<QString>& result;
    const char* complaint;
    // An initializer_list does not own its strings. Here the array behind it lives as long as
    // levels, because Level is an aggregate filled directly with braces; a constructor taking the
    // list would end that.
    std::initializer_list<const char*> results;
};

// The index is the instance: 0 for appeal, 1 for cassation, 2 for the supreme court. caseNumberAt
// and addComplaintRow test for these values, so a changed order or a new entry needs changes there
// too.
const Level levels[] = {
    {yskapel,
     ysk::apel,
     ysk::datapel,
     ysk::msapel,
     ysk::resapel,
     "Апелляционная жалоба",
     {"Решение оставлено без изменения, жалоба без удовлетворения", "Решение отменено, принят новый судебный акт",
      "Решение изменено в части размера неустойки"}},
    {yskkass,
     ysk::kass,
     ysk::datkass,
     ysk::mskass,
     ysk::reskass,
     "Кассационная жалоба",
     {"Судебные акты оставлены без изменения", "Дело направлено на новое рассмотрение",
      "Постановление апелляционного суда отменено"}},
    {ysknadz,
     ysk::nadz,
     ysk::datnadz,
     ysk::msnadz,
     ysk::resnadz,
     "Надзорная жалоба",
     {"В передаче жалобы для рассмотрения отказано", "Жалоба передана для рассмотрения в судебном заседании"}},
};

// Outcomes that leave the case open; the decision itself is written separately by addSettings.
constexpr const char* settingResults[] = {
    "Предварительное заседание проведено, дело назначено к судебному разбирательству",
    "Отложено: истребованы доказательства",
    "Отложено по ходатайству ответчика",
    "Объявлен перерыв",
    "Назначена судебная экспертиза, производство приостановлено",
    "Стороны предупреждены о возможности мирового урегулирования",
};

// Court type 1 has its own set of patterns and any other type shares the second. For a day in
// 2024, type 1 at level 2 gives "305-ЭС24-" and five digits, while level 0 ends in "/2024".
QString caseNumberAt(Dice& dice, int courtType, int level, Date day)
{
    const QString year = digits(day.year());
    const QString shortYear = digits(day.year() % 100);
    if (courtType == 1)
        return level == 0   ? "09АП-" + dice.digits(5) + "/" + year
               : level == 1 ? "Ф05-" + dice.digits(5) + "/" + year
                            : "305-ЭС" + shortYear + "-" + dice.digits(5);
    return level == 0   ? "33-" + dice.digits(5) + "/" + year
           : level == 1 ? "8Г-" + dice.digits(5) + "/" + year
                        : "5-КГ" + shortYear + "-" + dice.digits(3);
}

/// A court of several judges hears the complaint; the presiding judge is the one that the row names.
QString addPanel(Company& company, int row)
{
    Dice& dice = company.dice;
    QString presiding;
    // Three judges in 30 cases of 100, otherwise one.
    for (int judge = dice.chance(30) ? 3 : 1; judge > 0; --judge) {
        const Person person = anyPerson(dice);
        const QString phone = anyPhone(dice);
        addCaseJudge(company, row, person.fullName(), phone);
        // Still empty only on the first pass, so the first judge drawn is the presiding one.
        if (presiding.isEmpty())
            presiding = person.fullName() + ", " + phone;
    }
    return presiding;
}

/// One complaint row; the claim's single fields are taken from the last one written of its instance.
Values addComplaintRow(Company& company, Keys& keys, const Lawsuit& claim, int level, const QString& complaint,
                       Date day, const QString& result)
{
    const Level& at = levels[level];
    const QString court = level == 0   ? claim.higher.appeal
                          : level == 1 ? claim.higher.cassation
                                       : "Верховный Суд Российской Федерации";
    // One sequence serves the three complaint tables, because a judge's row names its complaint by
    // this number alone. Separate counters would mix up panels of different instances.
    const int row = ++keys.instance;
    const InstanceTable& rows = at.rows;
    // addPanel runs while this list is being built, so the judges' rows are stored before the
    // complaint they belong to.
    company.db.insert(rows.table, {{rows.nn, claim.key},
                                   {rows.nn1, row},
                                   {rows.nam, complaint},
                                   {rows.datt, day},
                                   {rows.mesto, court},
                                   {rows.result, result},
                                   {rows.sudja, addPanel(company, row)},
                                   {rows.ndel, caseNumberAt(company.dice, claim.courtType, level, day)}});
    return {{at.nam, complaint}, {at.datt, day}, {at.mesto, court}, {at.result, result}};
}

} // namespace

// Takes a case up through the instances and returns the claim's fields for those it reached. In 60
// cases of 100 there is no complaint and the result is empty.
Values addComplaints(Company& company, Keys& keys, const Lawsuit& claim, bool won, Date decided)
{
    Dice& dice = company.dice;
    if (!dice.chance(40))
        return {};
    // The losing side complains: the defendant if the claim was won, otherwise the claimant.
    const QString side = won ? " ответчика" : " истца";
    Values single;
    Date day = decided + dice.between(45, 90);
    // Stops before a complaint that would be dated today or later, so a recent decision may have
    // none.
    for (int level = 0; level < int(std::size(levels)) && day < company.today; ++level) {
        const QString complaint = levels[level].complaint + side;
        // The returned values are dropped on purpose, leaving the claim's fields to the second
        // filing. Its date is 20 to 30 days earlier, and since the gaps are at least 45 and 60
        // days, it still falls after the decision or the previous complaint.
        if (dice.chance(15)) // filed too early or without the fee, and filed again
            addComplaintRow(company, keys, claim, level, complaint, day - dice.between(20, 30),
                            "Жалоба возвращена заявителю");
        // Adds to the earlier values, as each instance fills different fields of the claim.
        single =
            single + addComplaintRow(company, keys, claim, level, complaint, day, dice.oneOf(levels[level].results));
        // The case goes on to cassation with a chance of 45 in 100, and from there to the last
        // instance with 20.
        if (!dice.chance(level == 0 ? 45 : 20))
            break;
        day = day + dice.between(60, 120);
    }
    return single;
}

// Writes the hearing days from filing up to the decision; an undecided case may have none.
void addSettings(Company& company, const Lawsuit& claim, Date decided)
{
    Dice& dice = company.dice;
    if (decided.isEmpty() && !dice.chance(40)) // a decided case was heard, and its days were kept
        return;
    // An undecided case may have a hearing up to 40 days ahead. The limit itself is excluded by
    // the loop, so the day of the decision does not get two rows.
    const Date last = decided.isEmpty() ? company.today + 40 : decided;
    for (Date day = claim.filed + dice.between(20, 35); day < last; day = day + dice.between(25, 60)) {
        // A hearing still to come has an empty result.
        const bool held = day <= company.today;
        company.db.insert(ysk1::table, {{ysk1::nnnn, claim.key},
                                        {ysk1::datdel, day},
                                        {ysk1::reszased, held ? QString(dice.pick(settingResults)) : QString()}});
    }
    if (!decided.isEmpty())
        company.db.insert(ysk1::table,
                          {{ysk1::nnnn, claim.key}, {ysk1::datdel, decided}, {ysk1::reszased, "Вынесено решение"}});
}

// Inside, names without a prefix belong to yskispol and those of the claim are written with ysk.
// The parties, the writ and the sum owed are copied from the claim's row, so it must be complete
// by now.
void addEnforcement(Company& company, Keys& keys, const Row& claim, Money recovered, Date opened)
{
    using namespace yskispol;
    Dice& dice = company.dice;
    // Exact equality closes the case with an end date and no remark. If 60,000 of 100,000 is
    // recovered, the end date stays empty and the remark says the search for property goes on.
    const bool paidUp = recovered == claim[ysk::ressum];
    // Stamped by whoever registered the writ: the claim's own creator.
    company.db.insert(table, {{nn, claim[ysk::nn]},
                              {nndop, claim[ysk::nndop]},
                              {nn1, ++keys.enforcement},
                              {namvsis, claim[ysk::istez]},
                              {namdol, claim[ysk::otvet]},
                              {nomlist, claim[ysk::nomlist]},
                              {namsp, claim.text(ysk::ssp)},
                              {sumdol, claim[ysk::ressum]},
                              {nomip, dice.digits(5) + "/" + digits(opened.year() % 100) + "/77001-ИП"},
                              {datvoz, opened},
                              {sumvz, recovered},
                              {datok, paidUp ? opened + dice.between(40, 90) : Date()},
                              {prim, paidUp ? QString() : "Должник уведомлен, ведется розыск имущества"},
                              {visibility.pop1, claim[ysk::visibility.pop1]},
                              {visibility.npop1, claim[ysk::visibility.npop1]}});
}

void addFurtherParties(Company& company, const Lawsuit& claim, bool withThirdParties)
{
    Dice& dice = company.dice;
    // Only the first entry names std::pair; the plain braces after it take the same type. A chance
    // of 0 leaves out third parties when they are not wanted, and a hit gives one or two rows.
    for (const auto& [names, percent] :
         {std::pair{&dopistez, 10}, {&dopotvet, 15}, {&doptreti, withThirdParties ? 50 : 0}})
        for (int party = dice.chance(percent) ? dice.between(1, 2) : 0; party > 0; --party)
            company.db.insert(names->table, {{names->nn, claim.key}, {names->nam, anyOrganisationName(dice)}});
}

// The owner is the number of the row the judge belongs to; addPanel passes that of a complaint.
void addCaseJudge(Company& company, int owner, const QString& name, const QString& phone)
{
    company.db.insert(yskdopsudia.table, {{yskdopsudia.nn, owner}, {yskdopsudia.nam, name}, {yskdopsudia.tel, phone}});
}

// Records the duty as one payment or two that add up to it exactly, the first 1 to 5 days before
// filing.
void addDuty(Company& company, const Lawsuit& claim, Money duty)
{
    Dice& dice = company.dice;
    const Date paid = claim.filed - dice.between(1, 5);
    const auto pay = [&](Date day, Money sum, const QString& note) {
        company.db.insert(gospo::table,
                          {{gospo::nn, claim.key}, {gospo::datt, day}, {gospo::summ, sum}, {gospo::prim, note}});
    };
    const QString order = "Платежное поручение № ";
    // The limit is in kopecks and equals 10,000 roubles; smaller duties are paid at once.
    if (duty.kopecks() >= 1'000'000 && dice.chance(20)) { // the court asked for the rest when the claim grew
        // Half in whole roubles, rounded down, with the remainder left to the second payment:
        // 15,001 roubles split into 7,500 and 7,501.
        const Money first = Money::fromRoubles(duty.kopecks() / 100 / 2);
        pay(paid, first, order + dice.digits(4));
        pay(paid + dice.between(15, 30), duty - first, order + dice.digits(4) + ", доплата по определению суда");
    } else {
        pay(paid, duty, order + dice.digits(4));
    }
}

} // namespace tarvel::sample
