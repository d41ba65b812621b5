#include "data/claims.h"
#include "core/text.h"
#include "data/attorney.h"
#include "data/claim_directories.h"
#include "data/claim_payments.h"
#include "data/counterparties.h"
#include "sample/company.h"

namespace tarvel::sample {
namespace {

struct Court {
    const char* name;
    int type; // 1 arbitration, 2 general jurisdiction
    const char* region;
};

constexpr const char* courtTypes[] = {"Арбитражный суд", "Суд общей юрисдикции"};
constexpr const char* regions[] = {"Москва", "Московская область", "Санкт-Петербург", "Тверская область"};
constexpr Court courts[] = {
    {"Арбитражный суд города Москвы", 1, "Москва"},
    {"Арбитражный суд Московской области", 1, "Московская область"},
    {"Арбитражный суд города Санкт-Петербурга и Ленинградской области", 1, "Санкт-Петербург"},
    {"Арбитражный суд Тверской области", 1, "Тверская область"},
    {"Мещанский районный суд города Москвы", 2, "Москва"},
    {"Химкинский городской суд Московской области", 2, "Московская область"},
};
constexpr const char* demands[] = {
    "Взыскание задолженности по договору ",
    "Взыскание неустойки за просрочку оплаты по договору ",
    "Расторжение договора ",
    "Возмещение убытков по договору ",
    "Взыскание неосновательного обогащения по договору ",
    "Признание недействительным одностороннего отказа от договора ",
};
constexpr const char* places[] = {"Юридический отдел, шкаф 2", "Архив юридического отдела", "У исполнителя"};

/// What the claims are picked from, as the sample has filled it before them.
struct Directories {
    std::vector<Row> statuses; // in the order of a case: four before the decision, then decided, appealed,
                               // enforced and closed
    std::vector<Row> kinds;
    std::vector<Row> currencies;
    std::vector<Row> bailiffs;
    std::vector<Row> plaintiffs;
    std::vector<Row> defendants;
};

QString statusAt(const Directories& directories, size_t stage)
{
    return stage < directories.statuses.size() ? directories.statuses[stage].text(yskstat::nam) : QString();
}

int indexOf(const char* region)
{
    for (int index = 0; index < int(std::size(regions)); ++index)
        if (QString(regions[index]) == region)
            return index;
    return 0;
}

/// Sometimes the other side is one of the directory's parties, so that its number and address come with it.
Values otherSide(Dice& dice, const Row& counterparty, const std::vector<Row>& parties, const Field<QString>& name,
                 const Field<QString>& number, const Field<QString>& claimName, const Field<QString>& claimNumber)
{
    if (!parties.empty() && dice.chance(40)) {
        const Row& party = dice.pick(parties);
        return {{claimName, party.text(name)}, {claimNumber, party.text(number)}};
    }
    return {{claimName, counterparty.text(prdspka::namek)}, {claimNumber, digits(counterparty[prdspka::nn])}};
}

/// What the court decided, for a claim whose case has been heard, and what followed; with what accounting has
/// received since.
Values decision(Company& company, const Directories& directories, int claim, Money sum, Date filed)
{
    Dice& dice = company.dice;
    const Date decided = filed + dice.between(40, 120);
    if (decided >= company.today)
        return {{ysk::status, statusAt(directories, size_t(dice.between(0, 3)))}};
    const bool won = dice.chance(70);
    Values outcome{{ysk::datresh, decided},
                   {ysk::udot, won ? "1" : "2"},
                   {ysk::udot1, won ? "Удовлетворено" : "Отклонено"},
                   {ysk::sodresh, won ? "Исковые требования удовлетворить в полном объеме."
                                      : "В удовлетворении исковых требований отказать."},
                   {ysk::status, statusAt(directories, 4)}};
    if (won)
        outcome = outcome + Values{{ysk::ressum, sum}};
    if (dice.chance(35)) {
        const Date appealed = decided + dice.between(30, 60);
        outcome = outcome
                  + Values{{ysk::apel, won ? "Жалоба ответчика" : "Жалоба истца"},
                           {ysk::datapel, appealed},
                           {ysk::msapel, "Девятый арбитражный апелляционный суд"},
                           {ysk::resapel, dice.oneOf({"Решение оставлено без изменения", "Решение отменено"})},
                           {ysk::status, statusAt(directories, 5)}};
    }
    const bool enforced = won && decided + 60 < company.today && dice.chance(60) && !directories.bailiffs.empty();
    if (enforced) {
        const Date handedOver = decided + dice.between(35, 55);
        const Row& bailiff = dice.pick(directories.bailiffs);
        outcome = outcome
                  + Values{{ysk::isppr, true},
                           {ysk::nomlist, "ФС № 0" + dice.digits(8)},
                           {ysk::daper, handedOver},
                           {ysk::koper, bailiff.text(pristav::fio)},
                           {ysk::tekoper, bailiff.text(pristav::tel)},
                           {ysk::ssp, bailiff.text(pristav::ssp)},
                           {ysk::status, statusAt(directories, 6)}};
        const Money paid = dice.chance(50) ? sum : Money::fromKopecks(sum.kopecks() / 2);
        company.db.insert(buhvip::table, {{buhvip::nn, claim},
                                          {buhvip::datt, handedOver + dice.between(10, 40)},
                                          {buhvip::summa, paid},
                                          {buhvip::prim, "Поступило от службы судебных приставов"}});
        outcome = outcome + Values{{ysk::sumbuh, paid}};
    }
    const bool over = decided + 90 < company.today && dice.chance(enforced ? 50 : 80);
    return over ? outcome + Values{{ysk::zav, true}, {ysk::status, statusAt(directories, 7)}} : outcome;
}

} // namespace

void addClaims(Company& company)
{
    Dice& dice = company.dice;
    Store& db = company.db;
    const std::vector<Row> counterparties = db.rows(from(prdspka::table).where(!prdspka::his));
    const std::vector<Row> branches = db.rows(from(spruf::table));
    const Directories directories{db.rows(from(yskstat::table)), db.rows(from(spisk4::table)),
                                  db.rows(from(val::table)),     db.rows(from(pristav::table)),
                                  db.rows(from(spistez::table)), db.rows(from(spotvet::table))};
    std::vector<const Employee*> lawyers;
    for (const Employee& employee : company.staff)
        if (employee.department == "Юридический отдел")
            lawyers.push_back(&employee);
    const QString ourName = company.organisation.shortName();
    for (int number = 1; number <= company.count; ++number) {
        const Row& other = dice.pick(counterparties);
        const bool weSue = dice.chance(75);
        const Court& court = dice.pick(courts);
        const Date filed = company.dateOf(number);
        const Money principal = dice.roubles(50'000, 5'000'000);
        const Money penalty = dice.chance(60) ? dice.roubles(1'000, 400'000) : Money();
        const Money sum = principal + penalty;
        const Money duty = Money::fromRoubles(qMin<qint64>(200'000, 2'000 + sum.kopecks() / 100 / 100));
        const Person judge = anyPerson(dice);
        const Date control = filed + dice.between(20, 90);
        const Values parties = weSue ? Values{{ysk::istez, ourName}}
                                           + otherSide(dice, other, directories.defendants, spotvet::otvet,
                                                       spotvet::nnn, ysk::otvet, ysk::notvet)
                                     : Values{{ysk::otvet, ourName}}
                                           + otherSide(dice, other, directories.plaintiffs, spistez::istez,
                                                       spistez::nnn, ysk::istez, ysk::nistez);
        Values claim{
            {ysk::nn, number},
            {ysk::nndop, number},
            {ysk::nomeru, digits(number) + "/" + digits(filed.year() % 100)},
            {ysk::datareg, filed},
            {ysk::datvnes, filed},
            {ysk::nakontr, company.isStillOpen(control)},
            {ysk::datkon, control},
            {ysk::narbobsh, court.type},
            {ysk::arbobsh, courtTypes[court.type - 1]},
            {ysk::nregion, indexOf(court.region) + 1},
            {ysk::region, court.region},
            {ysk::sodtreb, dice.pick(demands) + anyContract(dice)},
            {ysk::sumos, principal},
            {ysk::sumpen, penalty},
            {ysk::summa, sum},
            {ysk::pochta, dice.roubles(300, 1'500)},
            {ysk::gosp, duty},
            {ysk::naimsud, court.name},
            {ysk::ndel, QString(court.type == 1 ? "А40-" : "2-") + dice.digits(5) + "/" + digits(filed.year())},
            {ysk::fiotels, judge.shortName() + ", " + anyPhone(dice)},
            {ysk::mestomat, dice.pick(places)},
        };
        if (!directories.kinds.empty())
            claim = claim + Values{{ysk::vid, dice.pick(directories.kinds).text(spisk4::vid)}};
        if (!directories.currencies.empty())
            claim = claim + Values{{ysk::val, directories.currencies.front().text(val::naim)}};
        if (!lawyers.empty()) {
            const Employee& lawyer = *dice.pick(lawyers);
            claim = claim + Values{{ysk::ispoln, lawyer.person.shortName() + " (" + lawyer.department + ")"}};
        }
        if (!branches.empty()) {
            const Row& branch = dice.pick(branches);
            claim = claim + Values{{ysk::fil, branch.text(spruf::naim)}, {ysk::nfil, branch[spruf::nnn]}};
        }
        if (dice.chance(20))
            claim = claim + Values{{ysk::treti, anyOrganisationName(dice)}};
        if (dice.chance(15))
            claim = claim + Values{{ysk::upro, true}, {ysk::uprokod, dice.digits(6)}};
        db.insert(gospo::table, {{gospo::nn, number},
                                 {gospo::datt, filed - dice.between(1, 5)},
                                 {gospo::summ, duty},
                                 {gospo::prim, "Платежное поручение № " + dice.digits(4)}});
        const Values decided = decision(company, directories, number, sum, filed);
        db.insert(ysk::table, company.anyVisibility(ysk::visibility) + claim + parties + decided);
    }
    company.setCounter(lastn5, company.count);
    company.setCounter(lastn51, company.count);
}

} // namespace tarvel::sample
