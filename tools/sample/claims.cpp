/*
 * Invents the claims of the register and ties them to records stored before: judges, an opposing
 * party with its contract, a lawyer and a branch. For each claim the main loop draws the basic
 * facts, writes the duty and further parties, lets `decision` settle how far the case has gone,
 * and inserts the claim row with the fields of that outcome. Receipts and enforcement follow the
 * insert. One `Keys` is carried through the whole loop so that instance and enforcement numbers
 * keep running, and the counters are set at the end.
 */
#include "data/claims.h"
#include "core/text.h"
#include "data/attorney.h"
#include "data/claim_directories.h"
#include "data/claim_payments.h"
#include "data/claim_status.h"
#include "data/contracts.h"
#include "data/courts.h"
#include "sample/claim_cases.h"

#include <map>

namespace tarvel::sample {
namespace {

// `region` has to be spelled as in `regions`, and `name` as in the courts directory; otherwise the
// claim gets the first region's number, or an invented judge.
struct Court {
    const char* name;
    int type; // 1 arbitration, 2 general jurisdiction
    const char* region;
    Higher higher;
};

constexpr const char* courtTypes[] = {"Арбитражный суд", "Суд общей юрисдикции"};
// The place here plus one is written as the claim's region number, so reordering changes
// `nregion`.
constexpr const char* regions[] = {"Москва", "Московская область", "Санкт-Петербург", "Тверская область"};
constexpr Court courts[] = {
    {"Арбитражный суд города Москвы",
     1,
     "Москва",
     {"Девятый арбитражный апелляционный суд", "Арбитражный суд Московского округа"}},
    {"Арбитражный суд Московской области",
     1,
     "Московская область",
     {"Десятый арбитражный апелляционный суд", "Арбитражный суд Московского округа"}},
    {"Арбитражный суд города Санкт-Петербурга и Ленинградской области",
     1,
     "Санкт-Петербург",
     {"Тринадцатый арбитражный апелляционный суд", "Арбитражный суд Северо-Западного округа"}},
    {"Арбитражный суд Тверской области",
     1,
     "Тверская область",
     {"Четырнадцатый арбитражный апелляционный суд", "Арбитражный суд Центрального округа"}},
    {"Мещанский районный суд города Москвы",
     2,
     "Москва",
     {"Московский городской суд", "Второй кассационный суд общей юрисдикции"}},
    {"Химкинский городской суд Московской области",
     2,
     "Московская область",
     {"Московский областной суд", "Первый кассационный суд общей юрисдикции"}},
};
// Each text ends in a space because the contract's own text is appended to it.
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

// Takes a zero-based stage and gives an empty string when the directory holds too few statuses, so
// a short directory leaves the field blank instead of being read past its end.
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

/// The rows that the directory took from the counterparties: those with a number. The company's own row has none.
std::vector<Row> takenFromCounterparties(const std::vector<Row>& parties, const Field<QString>& number)
{
    std::vector<Row> taken;
    for (const Row& party : parties)
        if (!party.text(number).isEmpty())
            taken.push_back(party);
    return taken;
}

constexpr const char* contractKinds[] = {"поставки", "аренды", "подряда", "оказания услуг"}; // by the subject group

/// "поставки № 12/25 от 03.04.2025", as the demands name a contract of the register.
QString contractText(const Row& contract)
{
    // The group is what stands before the first slash of `kdog`: "2/7" gives 2 and so "аренды".
    // Text that is not a number gives 0, which falls back to "поставки", as does a group above 4.
    const int group = contract.text(preddog::kdog).section('/', 0, 0).toInt();
    const QString kind = group >= 1 && group <= int(std::size(contractKinds)) ? contractKinds[group - 1] : "поставки";
    return kind + QString(" № ") + contract.text(preddog::nomvnu) + " от " + contract[preddog::datzak].text();
}

/// The other side of a claim and the contract that the claim is on.
struct Dispute {
    // Points into the vector given to disputeOn, which has to outlive the Dispute.
    const Row* party = nullptr; // a row of the plaintiffs' or defendants' directory
    QString contract;
};

/// Mostly a contract of the register with one of the directory's parties, concluded a month before the claim at
/// least; where there is none, the party alone, on a contract from before the register was kept.
Dispute disputeOn(Company& company, const std::vector<Row>& parties, const Field<QString>& number, Date filed)
{
    Dice& dice = company.dice;
    // One entry for each contract, so a party with several contracts is picked more often.
    std::vector<std::pair<const Row*, Row>> earlier;
    for (const Row& party : parties)
        for (const Row& contract : company.db.rows(
                 from(preddog::table).where(preddog::nkol == party.text(number) && preddog::datzak <= filed - 30)))
            earlier.emplace_back(&party, contract);
    // Even with contracts at hand, about 15 claims in 100 take the path below: a random party and
    // an invented contract text.
    if (!earlier.empty() && dice.chance(85)) {
        const auto& [party, contract] = dice.pick(earlier);
        return {party, contractText(contract)};
    }
    return {&dice.pick(parties), anyContract(dice)};
}

/// The judges of each court of the directory, as "Ввод" of the court picker writes one into a claim.
std::map<QString, std::vector<Row>> judgesByCourt(const Store& db)
{
    std::map<QString, std::vector<Row>> judges;
    // Of two courts with one name the later replaces the earlier. A court without judges still
    // gets an entry, with an empty list, and judgeOf then invents a person.
    for (const Row& court : db.rows(from(dlspsud::table)))
        judges[court.text(dlspsud::namsud)] = db.rows(from(sudyi.table).where(sudyi.nn == court[dlspsud::nono]));
    return judges;
}

/// What the court decided, for a claim whose case has been heard, and what followed.
struct Outcome {
    Values fields;
    Date decided; // empty while the case is pending
    bool enforced = false;
    Date handedOver; // the writ, to the bailiffs
    Money recovered;
};

// Walks the case forward from its filing and lets each stage reached add its fields. `status` is
// added anew at each stage, and the code counts on the last one standing, so the blocks must stay
// in the order of a case: decided, appealed, enforced, closed.
Outcome decision(Company& company, Keys& keys, const Directories& directories, const Lawsuit& claim, Money sum)
{
    Dice& dice = company.dice;
    const Date decided = claim.filed + dice.between(40, 120);
    // A decision day of today or later means a pending case: it gets one of the first four
    // statuses, and `decided` stays empty, which addSettings takes as undecided.
    if (decided >= company.today)
        return {.fields = {{ysk::status, statusAt(directories, size_t(dice.between(0, 3)))}}};
    const bool won = dice.chance(70);
    Outcome outcome{.fields = {{ysk::datresh, decided},
                               {ysk::udot, won ? "1" : "2"},
                               {ysk::udot1, won ? "Удовлетворено" : "Отклонено"},
                               {ysk::sodresh, won ? "Исковые требования удовлетворить в полном объеме."
                                                  : "В удовлетворении исковых требований отказать."},
                               {ysk::status, statusAt(directories, 4)}},
                    .decided = decided};
    Values& fields = outcome.fields;
    if (won)
        fields = fields + Values{{ysk::ressum, sum}};
    const Values complaints = addComplaints(company, keys, claim, won, decided);
    if (!complaints.empty())
        fields = fields + complaints + Values{{ysk::status, statusAt(directories, 5)}};
    // Sixty days is more than the 55 that the writ may take, so the hand-over falls before today:
    // a case decided 61 days ago is handed over 6 to 26 days ago. An empty bailiff directory rules
    // enforcement out, as a bailiff is picked below.
    outcome.enforced = won && decided + 60 < company.today && dice.chance(60) && !directories.bailiffs.empty();
    if (outcome.enforced) {
        outcome.handedOver = decided + dice.between(35, 55);
        const Row& bailiff = dice.pick(directories.bailiffs);
        fields = fields
                 + Values{{ysk::isppr, true},
                          {ysk::nomlist, "ФС № 0" + dice.digits(8)},
                          {ysk::daper, outcome.handedOver},
                          {ysk::koper, bailiff.text(pristav::fio)},
                          {ysk::tekoper, bailiff.text(pristav::tel)},
                          {ysk::ssp, bailiff.text(pristav::ssp)},
                          {ysk::status, statusAt(directories, 6)}};
        // Full recovery or half, in whole kopecks: half of 150,001 roubles is 75,000.50. An odd
        // kopeck would be dropped.
        outcome.recovered = dice.chance(50) ? sum : Money::fromKopecks(sum.kopecks() / 2);
        fields = fields + Values{{ysk::sumbuh, outcome.recovered}};
    }
    // An enforced case is less likely to be closed. Lost cases and those without a writ can close
    // too, once more than 90 days have passed.
    if (decided + 90 < company.today && dice.chance(outcome.enforced ? 50 : 80))
        fields = fields + Values{{ysk::zav, true}, {ysk::status, statusAt(directories, 7)}};
    return outcome;
}

/// What accounting has received of the recovered sum, in one payment or two: the claim's `sumbuh`.
void addReceipts(Company& company, int claim, const Outcome& outcome)
{
    Dice& dice = company.dice;
    const auto receive = [&](Date day, Money sum) {
        company.db.insert(buhvip::table, {{buhvip::nn, claim},
                                          {buhvip::datt, day},
                                          {buhvip::summa, sum},
                                          {buhvip::prim, "Поступило от службы судебных приставов"}});
    };
    const Date first = outcome.handedOver + dice.between(10, 40);
    // The threshold is in kopecks and stands for 200,000 roubles. The first part is a third cut to
    // whole roubles and the second is the remainder, so the two add up to `recovered` exactly:
    // 250,000 gives 83,333 and 166,667.
    if (outcome.recovered.kopecks() >= 20'000'000 && dice.chance(30)) {
        const Money part = Money::fromRoubles(outcome.recovered.kopecks() / 100 / 3);
        receive(first, part);
        receive(first + dice.between(20, 40), outcome.recovered - part);
    } else {
        receive(first, outcome.recovered);
    }
}

/// The judge named by the claim: one of its court's, or somebody typed in where the directory has none.
Values judgeOf(Company& company, const std::vector<Row>& judges, int claim)
{
    Dice& dice = company.dice;
    QString name;
    QString phone;
    if (judges.empty()) {
        name = anyPerson(dice).fullName();
        phone = anyPhone(dice);
    } else {
        const Row& judge = dice.pick(judges);
        name = judge.text(sudyi.nam);
        phone = judge.text(sudyi.tel);
    }
    if (dice.chance(30)) // picked in the card, which lists the judge under the case
        addCaseJudge(company, claim, name, phone);
    return {{ysk::fiotels, phone.isEmpty() ? name : name + ", " + phone}};
}

/// Claims are filed over three years at least, so that even a few of them have reached the higher courts.
Date filedOn(const Company& company, int number)
{
    // Spreads the claims evenly, with the last one filed today. For 30 claims dateOf reaches back
    // only 58 days, so 1,095 is used and claim 1 falls 1,058 days ago. The product is taken in 64
    // bits to keep it from overflowing an int. `count` must not be zero, which the calling loop
    // ensures.
    const int days = std::max(company.today - company.dateOf(1), 3 * 365);
    return company.today - int(qint64(company.count - number) * days / company.count);
}

} // namespace

// The directories, courts, staff, branches and contracts are read here, so they have to be filled
// first. The choices draw on the one `company.dice`, so adding, removing or moving a draw changes
// what comes after it.
void addClaims(Company& company)
{
    Dice& dice = company.dice;
    Store& db = company.db;
    const std::vector<Row> branches = db.rows(from(spruf::table));
    const Directories directories{db.rows(from(yskstat::table)), db.rows(from(spisk4::table)),
                                  db.rows(from(val::table)),     db.rows(from(pristav::table)),
                                  db.rows(from(spistez::table)), db.rows(from(spotvet::table))};
    const std::map<QString, std::vector<Row>> judges = judgesByCourt(db);
    // Pointers into `company.staff`, valid as long as that vector is not changed.
    std::vector<const Employee*> lawyers;
    for (const Employee& employee : company.staff)
        if (employee.department == "Юридический отдел")
            lawyers.push_back(&employee);
    const QString ourName = company.organisation.shortName();
    const std::vector<Row> plaintiffs = takenFromCounterparties(directories.plaintiffs, spistez::nnn);
    const std::vector<Row> defendants = takenFromCounterparties(directories.defendants, spotvet::nnn);
    // Claims take the keys 1 to `count`, and complaint rows share their counter, so instance keys
    // run on from `count`.
    Keys keys{.instance = company.count};
    int registered = 0;
    for (int number = 1; number <= company.count; ++number) {
        const bool weSue = dice.chance(75);
        const Court& court = dice.pick(courts);
        // Now and then a claim was deleted, and its registration number is not issued again.
        registered += dice.chance(8) ? 2 : 1;
        // `key` rises by one for each claim, while `number` may skip: when the third claim jumps,
        // keys 1, 2, 3 carry numbers 1, 2, 4. The receipts and the judge are tied to the key.
        const Lawsuit about{.key = number,
                            .number = registered,
                            .courtType = court.type,
                            .higher = court.higher,
                            .filed = filedOn(company, number)};
        const Date filed = about.filed;
        const Money principal = dice.roubles(50'000, 5'000'000);
        const Money penalty = dice.chance(60) ? dice.roubles(1'000, 400'000) : Money();
        const Money sum = principal + penalty;
        // Two thousand roubles plus one percent of the sum, at most 200,000. The first division
        // turns kopecks into roubles and the second takes the percent: 1,250,000 gives 14,500.
        const Money duty = Money::fromRoubles(qMin<qint64>(200'000, 2'000 + sum.kopecks() / 100 / 100));
        const Date control = filed + dice.between(20, 90);
        // Both sides picked from the directories, as the card's pickers write them: our own row has no number.
        const Dispute dispute = weSue ? disputeOn(company, defendants, spotvet::nnn, filed)
                                      : disputeOn(company, plaintiffs, spistez::nnn, filed);
        const Values parties = weSue ? Values{{ysk::istez, ourName},
                                              {ysk::otvet, dispute.party->text(spotvet::otvet)},
                                              {ysk::notvet, dispute.party->text(spotvet::nnn)}}
                                     : Values{{ysk::otvet, ourName},
                                              {ysk::istez, dispute.party->text(spistez::istez)},
                                              {ysk::nistez, dispute.party->text(spistez::nnn)}};
        const auto courtJudges = judges.find(court.name);
        Values claim{
            {ysk::nn, number},
            {ysk::nndop, registered},
            {ysk::nomeru, digits(registered) + "/" + digits(filed.year() % 100)},
            {ysk::datareg, filed},
            {ysk::datvnes, filed},
            {ysk::nakontr, company.isStillOpen(control)},
            {ysk::datkon, control},
            {ysk::narbobsh, court.type},
            {ysk::arbobsh, courtTypes[court.type - 1]},
            {ysk::nregion, indexOf(court.region) + 1},
            {ysk::region, court.region},
            {ysk::sodtreb, dice.pick(demands) + dispute.contract},
            {ysk::sumos, principal},
            {ysk::sumpen, penalty},
            {ysk::summa, sum},
            {ysk::pochta, dice.roubles(300, 1'500)},
            {ysk::gosp, duty},
            {ysk::naimsud, court.name},
            {ysk::ndel, QString(court.type == 1 ? "А40-" : "2-") + dice.digits(5) + "/" + digits(filed.year())},
            {ysk::mestomat, dice.pick(places)},
        };
        claim =
            claim + judgeOf(company, courtJudges == judges.end() ? std::vector<Row>() : courtJudges->second, number);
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
        // Drawn once and kept, so that the claim's `treti` and addFurtherParties go by the same
        // answer.
        const bool withThirdParties = dice.chance(20);
        if (withThirdParties)
            claim = claim + Values{{ysk::treti, anyOrganisationName(dice)}};
        if (dice.chance(15))
            claim = claim + Values{{ysk::upro, true}, {ysk::uprokod, dice.digits(6)}};
        addDuty(company, about, duty);
        addFurtherParties(company, about, withThirdParties);
        const Outcome outcome = decision(company, keys, directories, about, sum);
        addSettings(company, about, outcome.decided);
        db.insert(ysk::table, company.anyVisibility(ysk::visibility) + claim + parties + outcome.fields);
        // The claim must be stored by now, because addEnforcement is given its row read back from
        // the store. Both calls use the same `recovered` that the claim holds as `sumbuh`.
        if (outcome.enforced) {
            addReceipts(company, number, outcome);
            addEnforcement(company, keys, db.first(rowsWith(ysk::nn, number)), outcome.recovered, outcome.handedOver);
        }
    }
    // Without complaints the instance counter still stands at `count`, covering the claims' own
    // keys. The registration counter can be higher than the number of claims, as skipped numbers
    // count as issued.
    company.setCounter(lastn5, keys.instance);
    company.setCounter(lastn51, registered);
    company.setCounter(lnnispol, keys.enforcement);
    addClaimFiles(company);
}

} // namespace tarvel::sample
