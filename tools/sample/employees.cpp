/*
 * Creates the employees in two stages. addEmployees makes the staff who become users and
 * executors, numbers them from 1 and lists them in company.staff. addEmployeeRecords must run
 * after it: it looks up one of that staff, continues the numbering from the highest number stored,
 * and adds people with full files, the rest of the company, earlier versions of cards and
 * vacancies. A card is assembled from partial lists of values joined with +, where later parts
 * restate fields of earlier ones, so the order of the parts matters.
 */
#include "core/text.h"
#include "data/hr.h"
#include "sample/company.h"

#include <QSet>

#include <span>

namespace tarvel::sample {
namespace {

// The salary is in whole roubles and becomes Money only when a row is built.
struct Post {
    const char* department;
    const char* position;
    int salary;
};

/// Each is held by one person.
constexpr Post leadingPosts[] = {
    {"Дирекция", "Генеральный директор", 240'000},
    {"Бухгалтерия", "Главный бухгалтер", 150'000},
    {"Отдел кадров", "Начальник отдела кадров", 95'000},
    {"Дирекция", "Финансовый директор", 190'000},
    {"Юридический отдел", "Начальник юридического отдела", 140'000},
    {"Отдел снабжения", "Начальник отдела снабжения", 110'000},
};

// The first round through this list belongs to the core staff, one person for each post. Further
// employees go through it again from the top, so a post can have several holders.
constexpr Post commonPosts[] = {
    {"Юридический отдел", "Ведущий юрисконсульт", 95'000},
    {"Юридический отдел", "Юрисконсульт", 75'000},
    {"Юридический отдел", "Специалист по договорной работе", 68'000},
    {"Канцелярия", "Делопроизводитель", 48'000},
    {"Бухгалтерия", "Бухгалтер", 62'000},
    {"Отдел снабжения", "Экспедитор", 55'000},
    {"Отдел продаж", "Менеджер по продажам", 70'000},
    {"Производственный отдел", "Инженер", 82'000},
    {"Производственный отдел", "Кладовщик", 50'000},
    {"Отдел кадров", "Специалист по кадрам", 58'000},
};

// The six leading posts go to numbers 1 to 6 in the order of the table, and employment marks a
// head by comparing the number with this.
constexpr int leaders = std::ssize(leadingPosts);
// Six leaders and ten common posts make 16. A post added to either table enlarges the core staff
// and moves the numbers that follow.
constexpr int coreStaff = leaders + std::ssize(commonPosts);

// The address drawn here is the registered one. The place of birth takes its town from a separate
// draw, so the two may differ.
Values personalData(Company& company, const Person& person)
{
    Dice& dice = company.dice;
    const Address home = anyAddress(dice);
    const Passport passport = anyPassport(dice);
    // The birth date goes back this many years and up to 360 days more. The next birthday is thus
    // still ahead: someone of 40 born 40 years and 200 days ago is 40, and nspod agrees with
    // drosh.
    const int age = dice.between(30, 60);
    return {{sotr::family, person.surname},
            {sotr::name, person.name},
            {sotr::name1, person.patronymic},
            {sotr::rpad, person.fullName(Case::Genitive)},
            {sotr::dpad, person.fullName(Case::Dative)},
            {sotr::vpadeg, person.fullName(Case::Accusative)},
            {sotr::tpadeg, person.fullName(Case::Instrumental)},
            {sotr::predfio, person.fullName(Case::Prepositional)},
            {sotr::pol, person.female ? "жен" : "муж"},
            {sotr::drosh, Date(company.today.toQDate().addYears(-age)) - dice.between(0, 360)},
            {sotr::nspod, digits(age)},
            {sotr::mrosh, "г. " + anyAddress(dice).city},
            {sotr::grash, "Российская Федерация"},
            {sotr::mob, anyPhone(dice)},
            {sotr::email, person.email()},
            {sotr::inn, anyPersonalInn(dice)},
            {sotr::serpas, passport.series},
            {sotr::npas, passport.number},
            {sotr::vorg, passport.issuedBy},
            {sotr::kodp, passport.officeCode},
            {sotr::dpas, company.today - dice.between(200, 3500)},
            {sotr::spezva, "Россия"},
            {sotr::predel, home.region},
            {sotr::mregind, home.postcode},
            {sotr::mreggor, home.city},
            {sotr::mregul, home.street},
            {sotr::mregdom, home.house},
            {sotr::mregkv, digits(dice.between(1, 120))}};
}

// Several fields follow from the number: for 7 the extension is 107, the personnel number "0007"
// and the contract number 7. Hiring, contract and order share one date, and the total equals the
// salary because there is no allowance.
Values employment(Company& company, int number, const Post& post)
{
    const Date hired = company.today - company.dice.between(120, 3600);
    const Money salary = Money::fromRoubles(post.salary);
    return {{sotr::nfam, number},
            {sotr::nfil, "1"},
            {sotr::datt, hired},
            {sotr::spod, post.department},
            {sotr::doltru, post.position},
            {sotr::nacho, number <= leaders},
            {sotr::tel, anyPhone(company.dice)},
            {sotr::tel1, digits(100 + number)},
            {sotr::tn, digits(number).rightJustified(4, u'0')},
            {sotr::dattru, hired},
            {sotr::dapri, hired},
            {sotr::ndtru, digits(number)},
            {sotr::dztk, hired},
            {sotr::okl, salary},
            {sotr::dokl, 1},
            {sotr::itogo, salary}};
}

// Meant to be added to the values of employment. That hires at least 120 days ago and this
// dismisses at most 100 days ago, so the dismissal comes at least 20 days after the hiring.
Values dismissal(Company& company)
{
    return {{sotr::duvol, company.today - company.dice.between(5, 100)},
            {sotr::kluvol, true},
            {sotr::osuvol, "По собственному желанию"}};
}

// Can be called for each employee, as a known name is left alone. A new department gets the number
// of stored rows plus one, which stays unique as long as rows are only added.
void addDepartment(Store& db, const QString& name)
{
    if (!db.exists(rowsWith(spstpod::nam, name)))
        db.insert(spstpod::table, {{spstpod::nn, digits(db.count(spstpod::table) + 1)}, {spstpod::nam, name}});
}

/// The rest of the company, who are nobody's users or executors.
constexpr Post otherPosts[] = {
    {"Производственный отдел", "Мастер участка", 78'000},
    {"Производственный отдел", "Оператор станков с ЧПУ", 64'000},
    {"Производственный отдел", "Слесарь-ремонтник", 58'000},
    {"Производственный отдел", "Контролер ОТК", 52'000},
    {"Отдел продаж", "Старший менеджер по продажам", 88'000},
    {"Отдел продаж", "Специалист по работе с клиентами", 60'000},
    {"Отдел снабжения", "Специалист по закупкам", 66'000},
    {"Отдел снабжения", "Водитель-экспедитор", 54'000},
    {"Склад", "Заведующий складом", 72'000},
    {"Склад", "Грузчик", 42'000},
    {"Бухгалтерия", "Бухгалтер по расчету заработной платы", 68'000},
    {"Информационный отдел", "Системный администратор", 90'000},
    {"Информационный отдел", "Программист", 120'000},
    {"Административно-хозяйственный отдел", "Завхоз", 50'000},
    {"Административно-хозяйственный отдел", "Уборщик служебных помещений", 32'000},
};

/// An earlier version of the employee, as the card saves it on each change: the salary of then.
Values earlierVersion(Company& company, const Row& employee, int version)
{
    Dice& dice = company.dice;
    const Date hired = employee[sotr::dattru];
    // At least 1, so that the range handed to the dice is valid for someone hired today.
    const int days = qMax(1, company.today - hired);
    // Dividing by version + 1 pushes higher versions towards the hiring: after 1200 days of work,
    // version 1 falls within the first 600 days and version 3 within the first 300.
    const QDateTime changed(Date(hired + dice.between(0, days) / (version + 1)).toQDate(),
                            QTime(dice.between(8, 18), dice.between(0, 59)));
    // Version 1 has 90 % of the present salary, version 2 has 85 % and version 3 has 80 %, so 50
    // 000 becomes 40 000 in version 3. Higher versions are the older ones, which makes the salary
    // rise with time.
    const Money salary = employee[sotr::okl].scaled(100 - 5 * (version + 1), 100);
    return {{sotr::his, true},       {sotr::datt, Date(changed.date())},
            {sotr::datizm, changed}, {sotr::polizm, "КАДРЫ"},
            {sotr::user1, "КАДРЫ"},  {sotr::okl, salary},
            {sotr::itogo, salary}};
}

/// A post of a long career, taken so many months after the hiring.
struct Step {
    // Counted from the hiring, not from the previous step. A career starts with month 0, since its
    // first appointment is taken as the date of hiring.
    int month;
    const char* department;
    const char* position;
    int salary;
};

/// A worker who rose to a foreman through nine posts.
constexpr Step longCareer[] = {
    {0, "Производственный отдел", "Слесарь-ремонтник", 38'000},
    {14, "Производственный отдел", "Оператор станков с ЧПУ", 42'000},
    {29, "Производственный отдел", "Контролер ОТК", 45'000},
    {43, "Склад", "Старший кладовщик", 48'000},
    {58, "Склад", "Заведующий складом", 55'000},
    {72, "Отдел снабжения", "Специалист по закупкам", 58'000},
    {88, "Производственный отдел", "Инженер", 64'000},
    {103, "Производственный отдел", "Инженер-технолог", 70'000},
    {120, "Производственный отдел", "Мастер участка", 78'000},
};
// The steps must stand in order of time, because the last one is read as the post held now.
constexpr Step accountantCareer[] = {
    {0, "Бухгалтерия", "Бухгалтер", 45'000},
    {32, "Бухгалтерия", "Ведущий бухгалтер", 56'000},
    {75, "Бухгалтерия", "Бухгалтер по расчету заработной платы", 68'000},
};
/// A lawyer of the staff, who works on assignments under the post held now.
constexpr Step lawyerCareer[] = {
    {0, "Юридический отдел", "Специалист по договорной работе", 52'000},
    {30, "Юридический отдел", "Юрисконсульт", 75'000},
};
constexpr Step salesCareer[] = {
    {0, "Отдел продаж", "Специалист по работе с клиентами", 48'000},
    {26, "Отдел продаж", "Менеджер по продажам", 60'000},
    {55, "Отдел продаж", "Старший менеджер по продажам", 88'000},
};

/// Whose file is full: who, since how many years, along which career, with how many attestations.
struct FullFileShape {
    // Decides more than the name: fullPersonalFile chooses education, family status and military
    // registration by it.
    bool female;
    // Has to cover the career, or its last post would lie in the future: 12 years are 144 months,
    // and longCareer takes its last step in month 120.
    int years;
    // Only a view, which is enough because the career tables last for the whole run.
    std::span<const Step> career;
    int attestations;
    // Read for new employees only. The branch for a staffPost is done before the dismissal is
    // considered.
    bool dismissed;
    /// Set for one of the staff, whose file this becomes: the post held now, which the career ends in.
    const char* staffPost = nullptr;
};

// An entry without a staffPost takes the next free number, in the order given here. The last entry
// creates nobody and keeps the holder's number.
constexpr FullFileShape fullFileShapes[] = {
    {false, 12, longCareer, 7, false},
    {true, 9, accountantCareer, 3, false},
    {false, 7, salesCareer, 2, true},
    {false, 6, lawyerCareer, 2, false, "Юрисконсульт"},
};

/// What a lawyer studied, in place of the diplomas of the others.
Values lawDegree(Company& company, Date hired)
{
    // Fills the same fields as the first diploma in fullPersonalFile and so has to be added after
    // it. The diploma is dated 30 June of the year before the hiring, whatever the date of hiring.
    Dice& dice = company.dice;
    return {{sotr::tipob1, "Высшее"},
            {sotr::naobd1, "Диплом специалиста"},
            {sotr::sdip1, dice.digits(4)},
            {sotr::ndip1, dice.digits(7)},
            {sotr::namdip1, "Ярославский государственный университет им. П. Г. Демидова"},
            {sotr::spedip1, "Юриспруденция"},
            {sotr::kvdip1, "Юрист"},
            {sotr::dokdip1, Date(QDate(hired.toQDate().year() - 1, 6, 30))},
            {sotr::nospe1, "030501"}};
}

// Turns the months of a career into dates. The hiring lies exactly the given number of years
// before today, so the whole career moves along with the sample's date.
FullFile careerOf(Company& company, int number, const FullFileShape& shape)
{
    const QDate hired = company.today.toQDate().addYears(-shape.years);
    FullFile file{.number = number, .career = {}, .attestations = shape.attestations};
    for (const Step& step : shape.career)
        file.career.push_back(
            {Date(hired.addMonths(step.month)), step.department, step.position, Money::fromRoubles(step.salary)});
    return file;
}

/// What the personnel file holds beyond the card's usual fields: family status, the second address, insurance
/// numbers, education with a degree now and then, and the military registration.
Values fullPersonalFile(Company& company, const Person& person, const FullFile& file, bool lawyer)
{
    Dice& dice = company.dice;
    const Address lives = anyAddress(dice);
    // The career must not be empty, as its first and last appointments are read here. The first
    // one sets the date of hiring, which replaces the random one from employment.
    const Date hired = file.career.front().on;
    const bool woman = person.female;
    // Born 22 to 27 years and up to 360 days before the hiring, and not drawn from today's age as
    // in personalData. Otherwise a person with twelve years of service could have been hired too
    // young for the diploma.
    const Date born = Date(hired.toQDate().addYears(-dice.between(22, 27))) - dice.between(0, 360);
    // The age is the days lived divided by 365.25 and cut to whole years: 12 800 days give 35.04,
    // so 35. The first diploma stated here is the general one, which a lawyer's degree follows
    // further down.
    Values values{{sotr::drosh, born},
                  {sotr::nspod, digits(int(born.toQDate().daysTo(company.today.toQDate()) / 365.25))},
                  {sotr::naz, woman ? "русская" : "русский"},
                  {sotr::sempol, woman ? "замужем" : "женат"},
                  {sotr::dtel, "(4852) " + dice.digits(2) + '-' + dice.digits(2) + '-' + dice.digits(2)},
                  {sotr::npens, dice.digits(3) + '-' + dice.digits(3) + '-' + dice.digits(3) + ' ' + dice.digits(2)},
                  {sotr::medpolis, dice.digits(16)},
                  {sotr::datareg, hired - dice.between(400, 2000)},
                  {sotr::nsu, "Россия"},
                  {sotr::ssu, lives.region},
                  {sotr::mproind, lives.postcode},
                  {sotr::mprogor, lives.city},
                  {sotr::mproul, lives.street},
                  {sotr::mprodom, lives.house},
                  {sotr::mprokor, QString::number(dice.between(1, 3))},
                  {sotr::mprokv, QString::number(dice.between(1, 150))},
                  {sotr::osnov, "Трудовой договор"},
                  {sotr::ispit, 90},
                  {sotr::prof, dice.chance(50) ? "да" : "нет"},
                  {sotr::tipob1, woman ? "Высшее" : "Среднее профессиональное"},
                  {sotr::naobd1, woman ? "Диплом специалиста" : "Диплом о среднем профессиональном образовании"},
                  {sotr::sdip1, dice.digits(4)},
                  {sotr::ndip1, dice.digits(7)},
                  {sotr::namdip1, woman ? "Верхневолжский государственный экономический университет"
                                        : "Ярославский машиностроительный техникум"},
                  {sotr::spedip1, woman ? "Бухгалтерский учет, анализ и аудит" : "Технология машиностроения"},
                  {sotr::kvdip1, woman ? "Экономист" : "Техник"},
                  {sotr::dokdip1, Date(QDate(hired.toQDate().year() - dice.between(1, 2), 6, 28))},
                  {sotr::nospe1, woman ? "080109" : "151001"},
                  {sotr::voisost, woman ? "Солдаты" : "Прапорщики"},
                  {sotr::voizv, woman ? "Рядовой" : "Старший прапорщик"},
                  {sotr::voivus, woman ? "Финансово-экономическая служба" : "Ремонт бронетанковой техники"},
                  {sotr::vus, woman ? "510055" : "162237"},
                  {sotr::voikat, woman ? "2" : "1"},
                  {sotr::voigod, "А — годен к военной службе"},
                  {sotr::naimkomi, "Военный комиссариат Кировского и Ленинского районов г. Ярославля"},
                  {sotr::obuch, "общий"}};
    // The former surname has to differ from the present one, so a Соколова was a Белова before and
    // the others were Соколова.
    if (woman)
        values.push_back({sotr::dfam, person.surname == "Соколова" ? "Белова" : "Соколова"});
    // Asked before the sex, so a lawyer gets the law degree and neither of the second degrees
    // below.
    if (lawyer) {
        values = std::move(values) + lawDegree(company, hired);
    } else if (woman) {
        // The degree comes 900 to 1500 days after the hiring, which lies in the past for a file of
        // nine years. A shorter career, under about four years, could place it in the future.
        values = std::move(values)
                 + Values{{sotr::tipob2, "Послевузовское"},
                          {sotr::namstep, "Аспирантура Верхневолжского экономического университета"},
                          {sotr::nstep, "ДКН " + dice.digits(6)},
                          {sotr::orgstep, "Высшая аттестационная комиссия"},
                          {sotr::datstep, hired + dice.between(900, 1500)},
                          {sotr::nauch, "Экономические науки"},
                          {sotr::uchstep, "Кандидат экономических наук"}};
    } else {
        // A second degree taken while working: it is dated 1 July of the fifth year after the year
        // of hiring. The file therefore needs at least six years, and the men who get here have 12
        // and 7.
        values.push_back({sotr::tipob2, "Высшее"});
        values.push_back({sotr::naobd2, "Диплом бакалавра"});
        values.push_back({sotr::ndip2, dice.digits(7)});
        values.push_back({sotr::namdip2, "Верхневолжский государственный технический университет"});
        values.push_back({sotr::spedip2, "Конструкторско-технологическое обеспечение машиностроительных производств"});
        values.push_back({sotr::kvdip2, "Бакалавр"});
        values.push_back({sotr::dokdip2, Date(QDate(hired.toQDate().year() + 5, 7, 1))});
    }
    // The last appointment is the present post. It closes the list so that department, position
    // and salary on the card match the end of the career, and the dates match its beginning.
    const Appointment& now = file.career.back();
    return std::move(values) + Values{{sotr::spod, now.department}, {sotr::doltru, now.position},
                                      {sotr::okl, now.salary},      {sotr::itogo, now.salary},
                                      {sotr::datt, hired},          {sotr::dattru, hired},
                                      {sotr::dapri, hired},         {sotr::dztk, hired}};
}

/// A dismissal with the date of its order, as the dismissal dialog leaves it. The order's number comes with the
/// branch's other orders.
Values fullDismissal(Company& company)
{
    // Fixed and not drawn: the person left 45 days ago by an order made 3 days before that, so 48
    // days ago.
    const Date left = company.today - 45;
    return {{sotr::duvol, left},
            {sotr::kluvol, true},
            {sotr::osuvol, "Расторжение трудового договора по инициативе работника"},
            {sotr::osuvol1, "пункт 3 части первой статьи 77 Трудового кодекса Российской Федерации"},
            {sotr::dapruv, left - 3}};
}

/// Someone who lives in the town of the registration, at another address.
Values livingInTownOf(const Values& values)
{
    // Pairs each field of the registered address with its counterpart in the home address. Street
    // and house are left out on purpose of the rule: they stay as fullPersonalFile drew them, so
    // the town is shared and the address is not.
    const std::pair<const AnyField*, const AnyField*> fields[] = {
        {&sotr::predel, &sotr::ssu}, {&sotr::mreggor, &sotr::mprogor}, {&sotr::mregind, &sotr::mproind}};
    Values town;
    for (const Assignment& assignment : values)
        for (const auto& [registered, lives] : fields)
            if (assignment.field == registered)
                town.emplace_back(lives, assignment.value);
    // Holds only the counterparts of fields found in the input, and must be added after
    // fullPersonalFile, which has put a random town into the same fields.
    return town;
}

// Draws again until the sex fits, so the number of rolls varies from person to person. It relies
// on anyPerson yielding both sexes.
Person anyPersonOf(Dice& dice, bool female)
{
    Person person = anyPerson(dice);
    while (person.female != female)
        person = anyPerson(dice);
    return person;
}

} // namespace

// Expects company.staff to be filled and the staff's rows to be stored.
void addEmployeeRecords(Company& company)
{
    Dice& dice = company.dice;
    Store& db = company.db;
    // Deleted rows count as well, so that the number of a deleted employee is not given out again.
    int number = db.max(sotr::nfam, from(sotr::table).withDeleted());
    for (const FullFileShape& shape : fullFileShapes) {
        if (shape.staffPost) { // a user and executor already, whose file now tells the whole career
            // The result is used without a check, so the post must be held by somebody in
            // company.staff. "Юрисконсульт" is the second of the common posts and therefore
            // belongs to number 8. If it has further holders, the first in the list is taken.
            const Employee& holder = *std::ranges::find(company.staff, QString(shape.staffPost), &Employee::position);
            company.fullFiles.push_back(careerOf(company, holder.number, shape));
            // The row is read before the update because the home town has to follow the
            // registration already stored there, which fullPersonalFile does not touch.
            const Row employee = db.first(rowsWith(sotr::nfam, holder.number));
            db.update(employee.id(), fullPersonalFile(company, holder.person, company.fullFiles.back(), true)
                                         + livingInTownOf(employee.allValues()));
            continue;
        }
        const Person person = anyPersonOf(dice, shape.female);
        company.fullFiles.push_back(careerOf(company, ++number, shape));
        // Refers into the list, so it is to be used only until the next push_back, which may move
        // the elements.
        const FullFile& file = company.fullFiles.back();
        // The first of otherPosts merely fills the place: fullPersonalFile comes later and
        // restates post, salary and dates from the career.
        Values values = personalData(company, person) + employment(company, number, otherPosts[0])
                        + fullPersonalFile(company, person, file, false);
        // Takes the registration out of the values just built, since this employee has no stored
        // row yet.
        values = std::move(values) + livingInTownOf(values);
        if (shape.dismissed)
            values = std::move(values) + fullDismissal(company);
        // Departments of past posts are entered too, not just the present one. The lawyer above
        // needs no such step, because the legal department came in with the core staff.
        for (const Appointment& post : file.career)
            addDepartment(db, post.department);
        db.insert(sotr::table, values);
    }
    // These are company.count people on top of the staff and the full files. They are not put into
    // company.staff, so they stay out of the choice of users.
    for (int added = 0; added < company.count; ++added) {
        const Post& post = dice.pick(otherPosts);
        Values values = personalData(company, anyPerson(dice)) + employment(company, ++number, post);
        if (dice.chance(15))
            values = std::move(values) + dismissal(company);
        addDepartment(db, post.department);
        db.insert(sotr::table, values);
    }
    // Replaces the value that addEmployees left, as the numbering has gone on since.
    company.setCounter(lastn12, number);

    // A third of the employees have been changed on their cards since they were hired.
    for (const Row& employee : db.rows(from(sotr::table).where(!sotr::his).orderedBy(sotr::nfam))) {
        // Dismissed employees are among the rows too, since only earlier versions are left out.
        if (!dice.chance(33))
            continue;
        // The whole card is copied and the changed fields are added behind it, so a version keeps
        // the employee's number and differs in the mark his, the dates, the user and the salary.
        for (int version = dice.between(1, 3); version > 0; --version)
            db.insert(sotr::table, employee.allValues() + earlierVersion(company, employee, version));
    }

    // Posts that nobody holds yet, some of them priced with an allowance.
    for (int vacancy = 0; vacancy < qMax(2, company.count / 25); ++vacancy) {
        // There are at least two vacancies: a count of 30 gives 2 and a count of 200 gives 8.
        const Post& post = dice.pick(otherPosts);
        const Money salary = Money::fromRoubles(post.salary);
        // Half of the vacancies have no allowance, the others 10, 20 or 30 %. With 20 % on 60 000
        // the allowance is 12 000 and the total 72 000.
        const double percent = dice.chance(50) ? 10 * dice.between(1, 3) : 0;
        const Money allowance = salary.scaled(qint64(percent), 100);
        // A vacancy has no employee number and is marked his, so the queries for current
        // employees, which ask for !sotr::his, pass it over.
        db.insert(sotr::table, {{sotr::nfil, "1"},
                                {sotr::his, true},
                                {sotr::user1, "КАДРЫ"},
                                {sotr::spod, post.department},
                                {sotr::doltru, post.position},
                                {sotr::okl, salary},
                                {sotr::nadpro, percent},
                                {sotr::nadrub, allowance},
                                {sotr::itogo, salary + allowance},
                                {sotr::dokl, 1}});
    }
}

// Leaves company.staff holding exactly those who still work here, with the numbers their rows were
// stored under.
void addEmployees(Company& company)
{
    // The core staff is there at any size, and a tenth of the count joins it: a count of 50 gives
    // 16 + 5 = 21.
    const int total = coreStaff + company.count / 10;
    QSet<QString> surnames;
    for (int number = 1; number <= total; ++number) {
        // Number 6 takes the last leading post, 7 the first common one and 16 the last of these.
        // Number 17 starts the common posts over.
        const Post& post =
            number <= leaders ? leadingPosts[number - 1] : commonPosts[(number - leaders - 1) % std::size(commonPosts)];
        Person person = anyPerson(company.dice);
        // The search for a new surname ends only if anyPerson knows enough of them for the whole
        // core staff. Departments are entered here alone, because later numbers repeat posts whose
        // departments exist already.
        if (number <= coreStaff) {
            // These become users and executors, who are told apart by name.
            while (surnames.contains(person.surname))
                person = anyPerson(company.dice);
            surnames += person.surname;
            addDepartment(company.db, post.department);
        }

        Values values = personalData(company, person);
        values = std::move(values) + employment(company, number, post);
        // The core staff is never dismissed, and for it the dice are not even rolled. Whoever is
        // dismissed still gets a row but does not join company.staff, so no user or executor comes
        // from them.
        if (number > coreStaff && company.dice.chance(12))
            values = std::move(values) + dismissal(company);
        else
            company.staff.push_back({number, person, post.department, post.position});
        company.db.insert(sotr::table, values);
    }
    company.setCounter(lastn12, total);
}

} // namespace tarvel::sample
