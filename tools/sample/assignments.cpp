/*
 * Fills a sample database with assignments: first the directories, then one assignment for each
 * number up to company.count, then outgoing letters and short daily tasks. addAssignments runs
 * these steps in that order, since letters refer back to assignment numbers and the rows name
 * people who stand in the directories. Codes of topics and letter types are worked out from an
 * entry's position in the arrays here, in the same way when a directory is filled and when a row
 * refers to it. The last numbers used are stored as counters.
 */
#include "data/assignments.h"
#include "core/text.h"
#include "data/correspondence.h"
#include "sample/company.h"

namespace tarvel::sample {
namespace {

/// In the texts, %1 is an organisation and %2 a contract.
struct Topic {
    // Goes both to the directory and to the assignment's own row, so the two wordings agree.
    const char* brief;
    // Both places are filled by a single arg() call, so a text may name the contract before the
    // organisation, and a percent sign inside an inserted name is not taken for a place to fill.
    const char* text;
    // Used as the remark of a finished assignment; an open one gets a progress note or an empty
    // remark instead.
    const char* outcome;
};

// The position plus one is the topic's code, from "1" to "8". Moving an entry changes its code in
// the directory and in the assignments together.
constexpr Topic tasks[] = {
    {"Подготовить претензию", "Подготовить и направить претензию в %1 в связи с просрочкой по договору %2.",
     "Претензия направлена заказным письмом с уведомлением."},
    {"Проверить договор", "Провести правовую экспертизу проекта договора %2 с %1, замечания оформить протоколом.",
     "Протокол разногласий передан контрагенту."},
    {"Взыскать задолженность", "Подготовить иск к %1 о взыскании долга и неустойки по договору %2.",
     "Исковое заявление подано, пошлина уплачена."},
    {"Подготовить ответ", "Подготовить ответ на письмо %1 об изменении цены по договору %2.",
     "Ответ подписан и отправлен."},
    {"Дать заключение", "Дать заключение о возможности одностороннего отказа от договора %2 с %1.",
     "Заключение передано руководителю."},
    {"Проверить контрагента", "Запросить у %1 учредительные документы и проверить полномочия подписанта договора %2.",
     "Документы получены, замечаний нет."},
    {"Продлить договор", "Согласовать с %1 дополнительное соглашение о продлении договора %2 на следующий год.",
     "Соглашение подписано обеими сторонами."},
    {"Провести сверку", "Совместно с бухгалтерией сверить расчеты с %1 по договору %2.",
     "Акт сверки подписан без расхождений."},
};

// One kind of outgoing document. The type and the brief go to two separate directories, and both
// are repeated in the letter's row.
struct Letter {
    const char* type;
    const char* brief;
    // Ends in a space because a contract and a full stop are appended to it.
    const char* text;
};

constexpr Letter letters[] = {
    {"Письмо", "О согласовании условий", "Направляем замечания к проекту договора "},
    {"Претензия", "Об уплате неустойки", "Требуем уплатить неустойку за просрочку по договору "},
    {"Запрос", "О предоставлении документов", "Просим направить заверенные копии актов по договору "},
    {"Уведомление", "О расторжении договора", "Уведомляем об отказе от исполнения договора "},
};

// The first employees stand in the directories, each under the employee's number.
constexpr int signatories = 5;
// The groups overlap: employees 1 to 5 are in all three directories, number 6 is a source and an
// executor, and 7 to 12 are executors only.
constexpr int sources = 6;
// company.staff must hold at least this many employees, since addDirectories indexes it without a
// check.
constexpr int executors = 12;

// Draws from the front of the staff, so that the person has a row in the matching directory. Pass
// one of the three constants above: with 5, the index runs from 0 to 4, which are the employees
// numbered 1 to 5.
const Employee& anyOfFirst(Company& company, int employees)
{
    return company.staff[company.dice.between(0, employees - 1)];
}

// Must use the same numbering as the functions that refer to these rows: array position plus one
// for topics and letter types, the employee's number for people.
void addDirectories(Company& company)
{
    Store& db = company.db;
    for (int code = 1; const Topic& task : tasks)
        db.insert(sodpor::table, {{sodpor::nsod, digits(code++)}, {sodpor::krsod, task.brief}});
    for (int code = 1; const Letter& letter : letters) {
        // The code moves on here, once per letter; the row of soddoc that follows gets just the
        // brief, without a code.
        db.insert(tipdoc::table, {{tipdoc::ntip1, digits(code++)}, {tipdoc::tipdoc1, letter.type}});
        db.insert(soddoc::table, {{soddoc::krsod, letter.brief}});
    }
    for (int number = 1; number <= executors; ++number) {
        // The directory is keyed by the loop's number, while later rows write employee.number.
        // They meet only as long as staff[0] has number 1, staff[1] number 2 and so on.
        const Employee& employee = company.staff[number - 1];
        const QString code = digits(number);
        const QString name = employee.person.shortName();
        const QString email = employee.person.email();
        db.insert(ispolpor::table, {{ispolpor::nfam, number},
                                    {ispolpor::nispol, code},
                                    {ispolpor::ispol, name},
                                    {ispolpor::otdel, employee.department},
                                    {ispolpor::email, email},
                                    {ispolpor::org, 1}});
        if (number <= sources)
            db.insert(istporu::table, {{istporu::nist, code}, {istporu::istoch, name}, {istporu::email, email}});
        if (number <= signatories)
            db.insert(podpis::table, {{podpis::np, number}, {podpis::pp, name}});
    }
    // Holds the last executor number in use, 12.
    company.setCounter(lnisp, executors);

    // These codes and names are the ones addAssignment copies into its executor fields, so each
    // executor there has a row here.
    for (const Account& user : company.authors)
        db.insert(ispolp0::table, {{ispolp0::nispol, user.executorCode}, {ispolp0::ispol, user.name}});
    db.insert(poruch0::table);
}

// Writes one row of poruch. The number is its key and also what its date is derived from.
void addAssignment(Company& company, int number)
{
    Dice& dice = company.dice;
    // Has to stay a reference: the code comes from its address. For the third topic, &task - tasks
    // is 2 and nsodp becomes "3"; a copy would not lie inside the array.
    const Topic& task = dice.pick(tasks);
    const Employee& source = anyOfFirst(company, sources);
    const Account& first = dice.pick(company.authors);
    const Account& other = dice.pick(company.authors);
    // Two draws may hit the same account, which the address comparison detects. A different one
    // becomes second executor in 40 cases of 100; otherwise an empty Account leaves those fields
    // blank.
    const Account second = &other != &first && dice.chance(40) ? other : Account();
    const QString counterparty = anyOrganisationName(dice);
    const Date given = company.dateOf(number);
    const Date deadline = given + dice.between(3, 30);
    // Asked once and kept, because the state, the remark and kontr must tell the same story.
    const bool open = company.isStillOpen(deadline);
    // Draws inside the braces run from top to bottom, as C++ prescribes for such lists, so moving
    // a line changes which draw it gets. The second deadline is 0 to 7 days after the first, and
    // stays empty when there is no second executor.
    const Values values{
        {poruch::npor, number},
        {poruch::dpor, given},
        {poruch::nsodp, digits(&task - tasks + 1)},
        {poruch::sodpor, task.brief},
        {poruch::sporpod, QString(task.text).arg(counterparty, anyContract(dice))},
        {poruch::nistpor, digits(source.number)},
        {poruch::istpor, source.person.shortName()},
        {poruch::nispol1, first.executorCode},
        {poruch::ispol1, first.name},
        {poruch::disp1, deadline},
        {poruch::nispol2, second.executorCode},
        {poruch::ispol2, second.name},
        {poruch::disp2, second.name.isEmpty() ? Date() : deadline + dice.between(0, 7)},
        {poruch::sostisp, open ? dice.oneOf({"В работе", "На согласовании", "Ждем документы"}) : "Исполнено"},
        {poruch::sisppod,
         open ? dice.oneOf({"", "Проект подготовлен.", "Запрошены сведения в бухгалтерии."}) : task.outcome},
        {poruch::kontr, open},
    };
    company.db.insert(poruch::table, company.anyVisibility(poruch::visibility) + values);
}

// Writes about one letter for three assignments. Each takes its date from the assignment it is
// paired with and its addressee from the names put into komu just before.
void addOutgoingDocuments(Company& company)
{
    Dice& dice = company.dice;
    QStringList addressees;
    for (int tries = 0; tries < 20; ++tries)
        addressees += anyOrganisationName(dice);
    // Twenty tries can repeat a name. Each should have one row in komu, so the list may end up
    // shorter than twenty.
    addressees.removeDuplicates();
    for (const QString& name : addressees)
        company.db.insert(komu::table, {{komu::nam, name}});

    // Rounds up: 9 assignments give 3 letters, 10 give 4, and none give none.
    const int total = (company.count + 2) / 3;
    for (int number = 1; number <= total; ++number) {
        // The cap matters for the last letter when the count is not a multiple of three: with 10
        // assignments, letter 4 would point to number 12 and is held at 10.
        const int assignment = std::min(number * 3, company.count);
        const Letter& letter = dice.pick(letters);
        const Employee& signatory = anyOfFirst(company, signatories);
        const Employee& executor = anyOfFirst(company, executors);
        const Date sent = company.dateOf(assignment);
        // The same ten days are written as the deadline disp1; change both together.
        const bool open = company.isStillOpen(sent + 10);
        // In 60 cases of 100 the letter names its assignment in nporuch; otherwise it holds 0,
        // though the date still comes from that assignment.
        company.db.insert(ish::table, {{ish::npor, number},
                                       {ish::ntip, digits(&letter - letters + 1)},
                                       {ish::tipdoc, letter.type},
                                       {ish::dpor, sent},
                                       {ish::sodpor, letter.brief},
                                       {ish::sporpod, letter.text + anyContract(dice) + '.'},
                                       {ish::istpor, dice.pick(addressees)},
                                       {ish::npodp, signatory.number},
                                       {ish::podp, signatory.person.shortName()},
                                       {ish::nispol1, digits(executor.number)},
                                       {ish::ispol1, executor.person.shortName()},
                                       {ish::disp1, sent + 10},
                                       {ish::sostisp, open ? "Ждем ответа" : "Ответ получен"},
                                       {ish::nporuch, dice.chance(60) ? assignment : 0},
                                       {ish::kontr, open}});
    }
    company.setCounter(lastn1, total);
}

// Writes one row of prosba per day and 2 to 5 rows of prosba1 under it, tied by the day's number.
void addSmallAssignments(Company& company)
{
    Dice& dice = company.dice;
    // One day per twenty assignments, within limits: 500 gives 25 days, while 10 gives 0 and is
    // raised to 2.
    const int days = std::clamp(company.count / 20, 2, 1000);
    for (int day = 1; day <= days; ++day) {
        // Counts up to today: with 25 days, day 1 is 24 days ago and day 25 is today.
        const Date date = company.today - (days - day);
        company.db.insert(prosba::table, {{prosba::n, day}, {prosba::datt, date}});
        // The number of lines is drawn once, when the loop starts.
        for (int left = dice.between(2, 5); left > 0; --left) {
            const Employee& executor = anyOfFirst(company, executors);
            const QString task =
                dice.oneOf({"Забрать корреспонденцию на почте", "Заказать выписку из ЕГРЮЛ", "Заверить копии устава",
                            "Отвезти документы в суд", "Записаться к нотариусу", "Передать дела в архив"});
            company.db.insert(prosba1::table, {{prosba1::nn, day},
                                               {prosba1::dattt, date},
                                               {prosba1::komu, executor.person.shortName()},
                                               {prosba1::nkomu, digits(executor.number)},
                                               {prosba1::prosba, task},
                                               {prosba1::vipol, !company.isStillOpen(date)}});
        }
    }
    company.setCounter(lastn7, days);
}

} // namespace

// With a count of 0 there are no assignments or letters, but the directories and two days of small
// tasks are still written.
void addAssignments(Company& company)
{
    addDirectories(company);
    for (int number = 1; number <= company.count; ++number)
        addAssignment(company, number);
    company.setCounter(lastn, company.count);
    addOutgoingDocuments(company);
    addSmallAssignments(company);
}

} // namespace tarvel::sample
