/*
 * Fills the complaint table `shall`, and the directories its rows draw on, with generated data.
 * addComplaints stores the directories first; then Complaints is built, reads them into memory and
 * writes one row for each number from 1 to company.count. Values are drawn from company.dice,
 * while company.dateOf and company.isStillOpen settle the dates and whether a complaint has been
 * answered. The tables sptnos and spmest filled here are also read by Correspondence when it is
 * built.
 */
#include "data/complaints.h"

#include "core/text.h"
#include "data/attorney.h"
#include "data/complaint_directories.h"
#include "data/correspondence.h"
#include "data/counterparties.h"
#include "data/settings.h"
#include "sample/company.h"

#include <span>

namespace tarvel::sample {
namespace {

struct Recipient {
    const char* name;
    const char* email;
};

/// The authorities that the company complains to, each with the grievances that go to it.
struct Grievance {
    const char* subject;
    int recipient; // index in `recipients`
};

// The position is what Grievance::recipient holds, and position plus one becomes the key
// shalpol::nnn. A row inserted in the middle shifts both, so the indexes in `grievances` have to
// move with it.
constexpr Recipient recipients[] = {
    {"Районный отдел судебных приставов", "rosp@pristav-rayon.example"},
    {"Управление налоговой службы по области", "upr@nalog-oblast.example"},
    {"Управление антимонопольной службы", "to@antimonopol.example"},
    {"Государственная инспекция труда", "git@trud-inspekcia.example"},
    {"Управление государственной регистрации", "priem@gosreg.example"},
    {"Прокуратура района", "prokuratura@rayon.example"},
};

constexpr Grievance grievances[] = {
    {"На бездействие судебного пристава-исполнителя", 0},
    {"На решение по итогам камеральной проверки", 1},
    {"На условия закупочной документации", 2},
    {"На постановление об административном штрафе", 3},
    {"На отказ в регистрации договора аренды", 4},
    {"На задержку технологического присоединения", 5},
};

constexpr const char* dispatchMethods[] = {
    "Заказное письмо с уведомлением", "Курьер", "Личный кабинет на сайте ведомства", "Электронная почта", "Нарочным",
};
constexpr const char* places[] = {
    "Юридический отдел, шкаф 1", "Юридический отдел, шкаф 2", "Юридический отдел, шкаф 3", "Канцелярия", "Архив",
};
// The order matters: Complaints::answer draws from the first three, and the last two only fill the
// directory.
constexpr const char* results[] = {
    "Удовлетворена",       "Удовлетворена частично", "Оставлена без удовлетворения", "Оставлена без рассмотрения",
    "Отозвана заявителем",
};

/// An outside lawyer whom no employee row stands for.
constexpr Recipient attorney = {"Белов Игорь Семенович (адвокатское бюро)", "i.belov@advokat-byuro.example"};

// The pointers lead into company.staff, so they hold only while that container is left unchanged.
// They keep the staff's order, and addDirectories relies on the first one.
std::vector<const Employee*> lawyers(const Company& company)
{
    std::vector<const Employee*> found;
    for (const Employee& employee : company.staff)
        if (employee.department == "Юридический отдел")
            found.push_back(&employee);
    return found;
}

/// The directories that the complaint card picks from, as a legal department would have filled them. Keys run
/// from 1, as the directories' "Добавить пункт" gives them.
void addDirectories(Company& company)
{
    Store& db = company.db;
    db.insert(shalot.table, {{shalot.nnn, 1},
                             {shalot.name1, company.organisation.shortName()},
                             {shalot.email, company.organisation.email()}});
    // Now and then a complaint is filed on behalf of a counterparty, taken from the counterparties.
    const std::vector<Row> counterparties = db.rows(prdspka::live().where(prdspka::nsdel == prdspka::company));
    // Key 1 belongs to the company, so these go on from 2. span::first must not be asked for more
    // than the span holds, hence the minimum: with one counterparty only key 2 is given, and with
    // none the loop is skipped.
    for (int number = 2;
         const Row& counterparty : std::span(counterparties).first(std::min<size_t>(2, counterparties.size())))
        db.insert(shalot.table, {{shalot.nnn, number++},
                                 {shalot.name1, counterparty[prdspka::namek]},
                                 {shalot.nnn1, counterparty[prdspka::nn]},
                                 {shalot.email, counterparty[prdspka::email]}});
    for (int number = 1; const Recipient& recipient : recipients)
        db.insert(shalpol.table,
                  {{shalpol.nnn, number++}, {shalpol.name1, recipient.name}, {shalpol.email, recipient.email}});

    // Outlives the loop because the attorney takes the next key: three lawyers get 1 to 3, the
    // attorney 4. The attorney goes into shalisp only, without a kod, having no employee number.
    int number = 1;
    for (const Employee* lawyer : lawyers(company)) {
        const Values person{{shalisp::fam, lawyer->person.fullName()}, {shalisp::kod, lawyer->number}};
        db.insert(shalisp::table, person + Values{{shalisp::nnn, number}, {shalisp::email, lawyer->person.email()}});
        db.insert(
            shalisp1::table,
            {{shalisp1::nnn, number}, {shalisp1::fam, lawyer->person.fullName()}, {shalisp1::kod, lawyer->number}});
        ++number;
    }
    db.insert(shalisp::table,
              {{shalisp::nnn, number}, {shalisp::fam, attorney.name}, {shalisp::email, attorney.email}});

    const Employee& head = company.staff.front();
    // The temporary vector ends with this line, but the reference is to the employee in
    // company.staff. The legal department must have at least one employee, as front() of an empty
    // vector is undefined.
    const Employee& legalHead = *lawyers(company).front();
    db.insert(shalpod::table, {{shalpod::nnn, 1}, {shalpod::podp, head.position + ' ' + head.person.shortName()}});
    db.insert(shalpod::table,
              {{shalpod::nnn, 2}, {shalpod::podp, legalHead.position + ' ' + legalHead.person.shortName()}});

    for (const char* result : results)
        db.insert(shalres::table, {{shalres::rez, result}});
    for (int code = 1; const char* method : dispatchMethods)
        db.insert(sptnos::table, {{sptnos::nn, code++}, {sptnos::namm, method}});
    for (int code = 1; const char* place : places)
        db.insert(spmest::table, {{spmest::nn, code++}, {spmest::mamm, place}});
}

/// A directory's row, as the complaint's pair of fields holds it after a pick.
template <class Code>
Values picked(const Row& row, const Field<Code>& rowCode, const auto& rowName, const Field<Code>& code,
              const Field<QString>& name)
{
    return {{code, row[rowCode]}, {name, row.text(rowName)}};
}

class Complaints {
public:
    explicit Complaints(Company& company) : m_company(company) {}

    void add(int number);

private:
    Values answer(Date received);

    // Must stay the first member: members are initialised in the order of declaration, and those
    // below are built from it.
    Company& m_company;
    Dice& m_dice = m_company.dice;
    Store& m_db = m_company.db;
    // Sorted by key so that front() is the company's own row, which add() takes in most cases.
    const std::vector<Row> m_senders = m_db.rows(from(shalot.table).orderedBy(shalot.nnn));
    const std::vector<Row> m_recipients = m_db.rows(from(shalpol.table).orderedBy(shalpol.nnn));
    const std::vector<Row> m_executors = m_db.rows(from(shalisp::table).orderedBy(shalisp::nnn));
    const std::vector<Row> m_methods = m_db.rows(from(sptnos::table).orderedBy(sptnos::nn));
    const std::vector<Row> m_places = m_db.rows(from(spmest::table).orderedBy(spmest::nn));
    const std::vector<Row> m_results = m_db.rows(from(shalres::table));
    const std::vector<Row> m_branches = m_db.rows(from(spruf::table));
};

Values Complaints::answer(Date received)
{
    // The first three results, the ones that an answer on the merits gives.
    return {{shall::zakr, true},
            {shall::datot, received},
            {shall::nomreg, "вх-" + m_dice.digits(4)},
            {shall::result, m_results[m_dice.between(0, 2)][shalres::rez]}};
}

void Complaints::add(int number)
{
    const Grievance& grievance = m_dice.pick(grievances);
    const Date registered = m_company.dateOf(number);
    const Date deadline = registered + m_dice.between(10, 30);
    // Mostly the company itself.
    const Row& sender = m_dice.chance(80) ? m_senders.front() : m_dice.pick(m_senders);
    // datotp is capped at today: for a complaint registered yesterday, a draw of 4 would land
    // three days ahead. The empty strings for isp1 leave some complaints without a note.
    const Values values{
        {shall::nreg, number},
        {shall::nomvnu, digits(number)},
        {shall::datareg, registered},
        {shall::srok, deadline},
        {shall::podp, grievance.subject},
        {shall::sodshal, "Просим провести проверку и устранить нарушение. Основание: договор " + anyContract(m_dice)},
        {shall::datotp, std::min(registered + m_dice.between(0, 4), m_company.today)},
        {shall::nom1, "исх-" + m_dice.digits(4)},
        {shall::isp1, m_dice.oneOf({"", "", "Запросить копию решения", "Уточнить статус по телефону"})},
    };
    // Each pick stores a code together with its name. The recipient is not drawn but follows from
    // the grievance: m_recipients is sorted by the key given in array order, so index 3 is the row
    // with key 4. Without branches, nfi and fi are left out.
    const Values directories =
        picked(sender, shalot.nnn, shalot.name1, shall::notpr, shall::otpr)
        + picked(m_recipients[grievance.recipient], shalpol.nnn, shalpol.name1, shall::npol, shall::pol)
        + picked(m_dice.pick(m_methods), sptnos::nn, sptnos::namm, shall::nspoot, shall::spoot)
        + picked(m_dice.pick(m_executors), shalisp::nnn, shalisp::fam, shall::nisvnu, shall::isvnu)
        + picked(m_dice.pick(m_places), spmest::nn, spmest::mamm, shall::nmesto, shall::mesto)
        + (m_branches.empty() ? Values()
                              : picked(m_dice.pick(m_branches), spruf::nnn, spruf::naim, shall::nfi, shall::fi));
    // An open complaint gets none of the answer's fields. Otherwise the answer arrives on the
    // deadline, but never after today: with a deadline on day 120 and today on day 110, it is
    // dated 110.
    const Values outcome = m_company.isStillOpen(deadline) ? Values() : answer(std::min(deadline, m_company.today));
    m_db.insert(shall::table, m_company.anyVisibility(shall::visibility) + values + directories + outcome);
}

} // namespace

void addComplaints(Company& company)
{
    addDirectories(company);
    Complaints complaints(company);
    for (int number = 1; number <= company.count; ++number)
        complaints.add(number);
    company.setCounter(lastn18, company.count);
    company.db.updateFirst({{rekv::avtoshall, true}});
}

} // namespace tarvel::sample
