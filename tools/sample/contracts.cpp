/*
 * Fills the contract table, its directories and its child tables with generated data. Building
 * Contracts reads the VAT rate, the branches and the counterparties, so these must be stored
 * beforehand. addDirectories then loads m_lists, from which add() draws for each number; add()
 * gathers one set of values from its helpers, inserts the contract and lets other helpers insert
 * the child rows under the same number. m_registered and m_parties grow along the way, so
 * setCounters has to come after the last contract, and addContractFiles runs at the very end.
 */
#include "data/contracts.h"
#include "core/text.h"
#include "data/attorney.h"
#include "data/contract_children.h"
#include "data/contract_directories.h"
#include "data/counterparties.h"
#include "data/settings.h"
#include "sample/company.h"

namespace tarvel::sample {
namespace {

// group and code together make the contract's class, so group 3 with code "2" is stored as "3/2"
// in kdog. The group also selects the folder in sppapki, and income decides between incomeCode and
// expenseCode.
struct Subject {
    int group;
    const char* code;
    const char* name;
    const char* detail;
    bool income;
    const char* descriptions[2];
};

// Groups run from 1 without gaps because add() uses group - 1 as an index into the sppapki names.
// A fifth group needs a fifth folder in `lists`.
constexpr Subject subjects[] = {
    {1, "1", "Поставка", "продукции", true, {"Поставка металлоконструкций", "Поставка крепежа по заявкам"}},
    {1, "2", "Поставка", "сырья", false, {"Закупка листового проката", "Закупка лакокрасочных материалов"}},
    {2, "1", "Аренда", "помещений", false, {"Аренда склада 420 кв. м", "Аренда офиса на втором этаже"}},
    {2, "2", "Аренда", "техники", true, {"Сдача в аренду автокрана", "Сдача в аренду погрузчика"}},
    {3, "1", "Подряд", "строительный", false, {"Ремонт кровли цеха", "Замена освещения на складе"}},
    {3, "2", "Подряд", "монтажный", true, {"Монтаж стеллажей", "Монтаж ограждения территории"}},
    {4, "1", "Услуги", "перевозки", false, {"Доставка грузов по области", "Экспедирование контейнеров"}},
    {4, "2", "Услуги", "сервисные", true, {"Обслуживание оборудования", "Гарантийный ремонт ворот"}},
};

// For three lists the position of a name carries meaning: prdspkl is indexed by the number of
// counterparties, sppapki by the subject's group, and the first two names of prdspdc are the
// documents that addPartyDocuments requires. Reordering those changes what the contracts say.
const std::pair<const CodedList*, QStringList> lists[] = {
    {&prdspsu, {"Предоплата 100%", "Аванс и окончательный расчет", "В течение 10 дней по акту"}},
    {&prdspsf, {"Безналичный расчет", "Аккредитив", "Взаимозачет"}},
    {&prdspsd, {"До года", "Свыше года", "До исполнения обязательств"}},
    {&prdsppr, {"Разовый", "Длящийся"}},
    {&prdspof, {"Единый документ", "Обмен письмами", "Электронный документ"}},
    {&prdspos, {"Заявка отдела снабжения", "Решение руководителя", "Итоги тендера", "Заказ покупателя"}},
    {&prdspko, {"Генеральный директор", "Директор филиала", "Совет директоров"}},
    {&prdspkl, {"Двусторонний", "Трехсторонний"}},
    {&prdspok, {"Прямой выбор", "Запрос предложений", "Тендер"}},
    {&prdspvd, {"Основной", "Рамочный", "Предварительный"}},
    {&prdspdc, {"Устав", "Выписка из ЕГРЮЛ", "Доверенность подписанта", "Бухгалтерский баланс"}},
    {&spokdp, {"2811000 Металлоконструкции", "4520000 Строительные работы", "6020000 Перевозки"}},
    {&sppapki, {"1. Поставки", "2. Аренда", "3. Подряд", "4. Услуги"}},
    {&spopisdog, {"Первая страница", "Страница с подписями", "Приложение"}},
};

// The first so many employees of company.staff act as approvers, with their position plus one as
// the code. The staff must therefore have at least this many people, since both addDirectories and
// addApprovals index it directly.
constexpr int approvers = 5;

class Contracts {
public:
    explicit Contracts(Company& company) : m_company(company), m_db(company.db), m_dice(company.dice) {}

    void addDirectories();
    void add(int number);
    void setCounters();

private:
    // Works only after addDirectories: map::at throws std::out_of_range for a list that has not
    // been loaded. The reference leads into m_lists and is good until that list is loaded again.
    const Row& anyOf(const CodedList& list) { return m_dice.pick(m_lists.at(&list)); }
    Values picks();
    Values amounts(Money sum);
    Values registration(Date concluded);
    Values addParties(int number, int parties);
    void addPartyDocuments(int number, int line, int counterparty);
    void addApprovals(int number, Date sent);
    void addPayments(int number, Date concluded, Money sum);
    void addPapers(int number, Date concluded, Money sum);

    Company& m_company;
    Store& m_db;
    Dice& m_dice;
    // A percentage held as Money, so its kopecks are hundredths of a percent: a rate of 20 gives
    // 2000. It is initialised through m_db, which therefore has to be declared above it.
    const Money m_vatRate = m_db.first(nst1::table)[nst1::nds];
    const std::vector<Row> m_branches = m_db.rows(spruf::table);
    const std::vector<Row> m_counterparties = m_db.rows(from(prdspka::table).where(!prdspka::his));
    // Keyed by the address of the directory's description, so a lookup must pass the same
    // CodedList object that `lists` points to, not a copy of it.
    std::map<const CodedList*, std::vector<Row>> m_lists;
    // Counts registered contracts only, so it falls behind the contract's own number as soon as
    // one is left unregistered.
    int m_registered = 0;
    // Runs across all contracts and is used before it is raised: four parties get nom 0 to 3 and
    // leave 4 here.
    int m_parties = 0;
};

void Contracts::addDirectories()
{
    for (const Subject& subject : subjects) {
        m_db.insert(prdspd::table, {{prdspd::nn, subject.group},
                                    {prdspd::nn1, subject.code},
                                    {prdspd::pol, subject.name},
                                    {prdspd::pol1, subject.detail}});
    }
    for (const auto& [list, names] : lists) {
        // The count is taken anew before each insert, so the codes go on from whatever the table
        // already holds: 1, 2, 3 in an empty one.
        for (const QString& name : names)
            m_db.insert(list->table, {{list->n, digits(m_db.count(list->table) + 1)}, {list->nam, name}});
        // Read back only after the list is complete, because picks and the lookups by position
        // work on these stored rows, codes included.
        m_lists[list] = m_db.rows(list->table);
    }
    for (int code = 1; code <= approvers; ++code) {
        const Employee& head = m_company.staff[code - 1];
        const QString name = head.person.shortName();
        m_db.insert(otd::table, {{otd::nnn, code}, {otd::otd1, head.department}, {otd::fio, name}});
        m_db.insert(prdspol::table,
                    {{prdspol::nnn, digits(code)}, {prdspol::doll, head.position}, {prdspol::famm, name}});
    }
}

Values Contracts::picks()
{
    using namespace preddog;
    Values values;
    // Only the name is kept for these four lists; the loop below handles those that keep a code
    // too. The first pair is spelled out because it fixes the element type for the shorter ones
    // after it.
    for (const auto& [list, name] :
         {std::pair{&prdspsu, &usop}, {&prdspsf, &forop}, {&prdspos, &osnov}, {&spokdp, &okdp}})
        values.emplace_back(*name, anyOf(*list)[list->nam]);
    for (const auto& [list, code, name] : {std::tuple{&prdspsd, &nsrok, &srok},
                                           {&prdsppr, &nperiod, &period},
                                           {&prdspof, &nof, &of},
                                           {&prdspko, &nkompet, &kompet},
                                           {&prdspok, &nopka, &opka},
                                           {&prdspvd, &nviddog, &viddog}}) {
        // Drawn once for both fields. Calling anyOf for each would pair the code of one entry with
        // the name of another.
        const Row& entry = anyOf(*list);
        values.emplace_back(*code, entry[list->n]);
        values.emplace_back(*name, entry[list->nam]);
    }
    return values;
}

Values Contracts::amounts(Money sum)
{
    using namespace preddog;
    // The tax is contained in the sum, not added to it. At a rate of 20 the fraction is 2000 /
    // 12000, so a sum of 120 000 holds 20 000 of tax and leaves 100 000 without it.
    const Money vat = sum.scaled(m_vatRate.kopecks(), 100'00 + m_vatRate.kopecks());
    // A percentage: 10, 20, 30, 40 or 50, or 0 for no advance. A draw of 3 puts 30 in provans and
    // three tenths of the sum in savans.
    const int advance = m_dice.chance(40) ? m_dice.between(1, 5) * 10 : 0;
    // sumbez is found by subtraction, so that it and nds add up to the sum exactly, however
    // scaled() rounds.
    return {{summa, sum},
            {ndsspe, m_vatRate},
            {nds, vat},
            {sumbez, sum - vat},
            {provans, Money::fromRoubles(advance)},
            {savans, sum.scaled(advance, 100)}};
}

Values Contracts::registration(Date concluded)
{
    using namespace preddog;
    // Contracts of the last 20 days are often still unregistered, older ones hardly ever.
    // Returning before the counter is raised keeps the registration numbers free of gaps.
    if (m_dice.chance(concluded > m_company.today - 20 ? 35 : 1))
        return {};
    ++m_registered;
    // The prefix is the one that setCounters stores in prover::prev; the two have to agree.
    return {{reg, true}, {datareg, concluded}, {rnomer, m_registered}, {fullnom, "Д-" + digits(m_registered)}};
}

/// Returns what the contract keeps of the main party.
Values Contracts::addParties(int number, int parties)
{
    Values main;
    for (int line = 1; line <= parties; ++line) {
        const Row& party = m_dice.pick(m_counterparties);
        m_db.insert(prdka::table, {{prdka::nnreg, number},
                                   {prdka::ncik, line},
                                   {prdka::nom, m_parties++},
                                   {prdka::nka, party[prdspka::nn]},
                                   {prdka::ka, party[prdspka::namek]},
                                   {prdka::nstsd, party[prdspka::nsdel]},
                                   {prdka::stsd, party[prdspka::sdel]},
                                   {prdka::chs, party[prdspka::chs]},
                                   {prdka::osn, line == 1}});
        if (m_dice.chance(20))
            addPartyDocuments(number, line, party[prdspka::nn]);
        // The contract itself keeps just the first party, the same one that is marked osn in
        // prdka.
        if (line == 1)
            main = {{preddog::ispolsog, party[prdspka::namek]}, {preddog::nkol, digits(party[prdspka::nn])}};
    }
    // The company is a party as well, so one counterparty gives "Двусторонний" and two give
    // "Трехсторонний". The list has no entry for three.
    return main + Values{{preddog::kol, m_lists.at(&prdspkl)[parties - 1][prdspkl.nam]}};
}

void Contracts::addPartyDocuments(int number, int line, int counterparty)
{
    for (int position = 1; position <= 2; ++position) {
        const Row& required = m_lists.at(&prdspdc)[position - 1];
        // The contract's number and the line point back to the party's row in prdka, which carries
        // them as nnreg and ncik.
        m_db.insert(prdkaf::table, {{prdkaf::nnnreg, number},
                                    {prdkaf::nncik, line},
                                    {prdkaf::nnka, counterparty},
                                    {prdkaf::nn1, position},
                                    {prdkaf::dopn, position},
                                    {prdkaf::ndoc, required[prdspdc.n]},
                                    {prdkaf::doc, required[prdspdc.nam]},
                                    {prdkaf::nalich, m_dice.chance(70)}});
    }
}

void Contracts::addApprovals(int number, Date sent)
{
    // The start is drawn and the end is fixed, so a contract has one to three approvers and the
    // last code is always among them: a draw of 4 gives codes 4 and 5.
    for (int code = m_dice.between(3, approvers); code <= approvers; ++code) {
        const Employee& head = m_company.staff[code - 1];
        const QString name = head.person.shortName();
        // Anything sent more than 30 days ago counts as approved without a throw of the dice; for
        // later ones a refusal is possible.
        const bool approved = sent < m_company.today - 30 || m_dice.chance(70);
        m_db.insert(dss::table, {{dss::nnreg, number},
                                 {dss::nnn, code},
                                 {dss::otd1, head.department},
                                 {dss::fio, name},
                                 {dss::dn1, sent},
                                 {dss::dney, m_dice.between(3, 7)},
                                 {dss::sogl, approved}});
        // The same decision is written to both tables and must agree, so it is drawn once above.
        // Here the code is text, and a remark is added only where approval is lacking.
        m_db.insert(prdls::table, {{prdls::nnreg, number},
                                   {prdls::nfam, digits(code)},
                                   {prdls::dol, head.position},
                                   {prdls::fam, name},
                                   {prdls::prisut, approved},
                                   {prdls::zamech, approved ? "" : "Уточнить порядок приемки."}});
    }
}

void Contracts::addPayments(int number, Date concluded, Money sum)
{
    // Half now, and the second payment is the remainder instead of another half, so the two always
    // make up the whole sum.
    const Money first = sum.scaled(1, 2);
    for (const auto& [days, amount, purpose] :
         {std::tuple{10, first, "Первый платеж"}, {60, sum - first, "Окончательный расчет"}}) {
        const Date due = concluded + days;
        // A payment is marked done only when its date has passed and the company does not hold it
        // open, so one due today or later is never marked.
        m_db.insert(prddopp::table, {{prddopp::nnreg, number},
                                     {prddopp::datt, due},
                                     {prddopp::summa, amount},
                                     {prddopp::opis, purpose},
                                     {prddopp::kl, due < m_company.today && !m_company.isStillOpen(due)}});
    }
}

void Contracts::addPapers(int number, Date concluded, Money sum)
{
    // Each kind has its own percentage and its own throw, so a contract may get several of these
    // papers or none.
    for (const auto& [papers, percent, text] : {std::tuple{&etap, 20, "Подготовительный этап"},
                                                {&sub, 5, "Работы субподрядчика"},
                                                {&prddopa, 30, "Приемка без замечаний"},
                                                {&prddopr, 8, "Разногласия о размере неустойки"},
                                                {&spes, 25, "Состав и цены первой партии"},
                                                {&vekakt, 2, "Простой вексель"}}) {
        if (m_dice.chance(percent)) {
            m_db.insert(papers->table, {{papers->contract, number},
                                        {papers->nomer, "1"},
                                        {papers->dat, concluded},
                                        {papers->summa, sum.scaled(1, 4)},
                                        {papers->opis, text}});
        }
    }
    // Kept apart from the loop above because these two tables also take a vid.
    for (const auto& [papers, kind, text] : {std::tuple{&regist, "Акт", "Исполнение за первый месяц"},
                                             {&dogshab0, "Письмо", "Просим подписать и вернуть наш экземпляр."}}) {
        if (m_dice.chance(15)) {
            m_db.insert(papers->table, {{papers->contract, number},
                                        {papers->vid, kind},
                                        {papers->nomer, "1"},
                                        {papers->dat, concluded},
                                        {papers->summa, sum.scaled(1, 4)},
                                        {papers->opis, text}});
        }
    }
    const Date due = concluded + 45;
    // One flag for the additional agreement and both tasks below, so they share a deadline and
    // never disagree on whether it was met.
    const bool done = due < m_company.today && !m_company.isStillOpen(due);
    if (m_dice.chance(15)) {
        const QString about = m_dice.oneOf({"О продлении срока", "Об изменении цены", "О новых реквизитах"});
        m_db.insert(prddops::table,
                    {{prddops::nnreg, number}, {prddops::dop1, about}, {prddops::datt1, due}, {prddops::kl, done}});
    }
    for (const auto& [list, item] : {std::pair{&prdisp, "Подписать акт"}, {&prdiss, "Получить визу бухгалтерии"}}) {
        if (m_dice.chance(20)) {
            m_db.insert(
                list->table,
                {{list->nnreg, number}, {list->nnp, 1}, {list->chto, item}, {list->dat, due}, {list->vip, done}});
        }
    }
}

void Contracts::add(int number)
{
    using namespace preddog;
    const Subject& subject = m_dice.pick(subjects);
    const Row& branch = m_dice.pick(m_branches);
    const Date concluded = m_company.dateOf(number);
    const bool endless = m_dice.chance(5);
    const Date end = endless ? Date() : concluded + m_dice.between(1, 12) * 30;
    // An endless contract has an empty end date; testing `endless` first keeps that date out of
    // the comparison and such a contract out of the closed ones.
    const bool closed = !endless && end < m_company.today && !m_company.isStillOpen(end);
    const bool unusual = m_dice.chance(10);
    const Money sum = m_dice.roubles(20'000, 4'000'000);

    // nomvnu joins the number and the year's last two digits, unpadded: contract 12 of 2024 is
    // "12/24", of 2005 "12/5".
    Values values{
        {nreg, number},
        {nomvnu, QString("%1/%2").arg(number).arg(concluded.year() % 100)},
        {nfil, "1"},
        {dvnes, concluded},
        {datzak, concluded},
        {dna, concluded},
        {dataok, end},
        {vig, endless},
        {zakr, closed},
        {kdog, digits(subject.group) + '/' + subject.code},
        {klasdog, QString(subject.name) + ' ' + subject.detail},
        {krop, m_dice.pick(subject.descriptions)},
        {ndohras, subject.income ? incomeCode : expenseCode},
        {dohras, subject.income ? "Доходный" : "Расходный"},
        {nestand, unusual},
        {soglnes, unusual ? "Согласован юридическим отделом" : ""},
        {nkaru, branch[spruf::nnn]},
        {karu, branch[spruf::naim]},
        {nomdov, m_dice.chance(30) ? m_dice.between(1, number) : 0},
        {whoreg, m_dice.pick(m_company.staff).person.fullName()},
        {uslov, m_dice.oneOf({"", "Неустойка 0,1% за каждый день просрочки.", "Гарантия 12 месяцев со дня приемки."})},
        {primech, m_dice.chance(15) ? "Оригинал ожидается почтой." : ""},
    };
    // Only closed contracts are filed, and about half of them. Group 3 takes index 2, the folder
    // "3. Подряд".
    if (closed && m_dice.chance(50))
        values = values + Values{{kl1, true}, {gosnomer, m_lists.at(&sppapki)[subject.group - 1][sppapki.nam]}};
    values = values + picks();
    values = values + amounts(sum);
    // Must run exactly once for a contract, since each call may use up a registration number.
    values = values + registration(concluded);
    // Besides returning values, this inserts the parties' rows, so they are stored before the
    // contract's own row.
    values = values + addParties(number, m_dice.chance(12) ? 2 : 1);
    m_db.insert(table, values + m_company.anyVisibility(visibility));

    if (m_dice.chance(60))
        addApprovals(number, concluded - 3);
    if (m_dice.chance(35))
        addPayments(number, concluded, sum);
    addPapers(number, concluded, sum);
}

void Contracts::setCounters()
{
    // lastn8 and lnom receive the last number given, while lnkont receives the first one not yet
    // used, because nom starts from 0.
    m_company.setCounter(lastn8, m_company.count);
    m_company.setCounter(lnom, m_registered);
    m_company.setCounter(lnkont, m_parties);
    m_db.updateFirst({{prover::prev, "Д-"}, {prover::klz1, true}});
}

} // namespace

void addContracts(Company& company)
{
    Contracts contracts(company);
    contracts.addDirectories();
    for (int number = 1; number <= company.count; ++number)
        contracts.add(number);
    contracts.setCounters();
    addContractFiles(company);
}

} // namespace tarvel::sample
