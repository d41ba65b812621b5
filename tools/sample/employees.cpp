#include "core/text.h"
#include "data/hr.h"
#include "sample/company.h"

#include <QSet>

namespace tarvel::sample {
namespace {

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

constexpr int leaders = std::ssize(leadingPosts);
constexpr int coreStaff = leaders + std::ssize(commonPosts);

Values personalData(Company& company, const Person& person)
{
    Dice& dice = company.dice;
    const Address home = anyAddress(dice);
    const Passport passport = anyPassport(dice);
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
            {sotr::nprtru, digits(number) + "-к"},
            {sotr::dapri, hired},
            {sotr::ndtru, digits(number)},
            {sotr::dztk, hired},
            {sotr::okl, salary},
            {sotr::dokl, 1},
            {sotr::itogo, salary}};
}

Values dismissal(Company& company)
{
    return {{sotr::duvol, company.today - company.dice.between(5, 100)},
            {sotr::kluvol, true},
            {sotr::osuvol, "По собственному желанию"}};
}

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
    const int days = qMax(1, company.today - hired);
    const QDateTime changed(Date(hired + dice.between(0, days) / (version + 1)).toQDate(),
                            QTime(dice.between(8, 18), dice.between(0, 59)));
    const Money salary = employee[sotr::okl].scaled(100 - 5 * (version + 1), 100);
    return {{sotr::his, true},       {sotr::datt, Date(changed.date())},
            {sotr::datizm, changed}, {sotr::polizm, "КАДРЫ"},
            {sotr::user1, "КАДРЫ"},  {sotr::okl, salary},
            {sotr::itogo, salary}};
}

} // namespace

void addEmployeeRecords(Company& company)
{
    Dice& dice = company.dice;
    Store& db = company.db;
    int number = db.max(sotr::nfam, from(sotr::table).withDeleted());
    for (int added = 0; added < company.count; ++added) {
        const Post& post = dice.pick(otherPosts);
        Values values = personalData(company, anyPerson(dice)) + employment(company, ++number, post);
        if (dice.chance(15))
            values = std::move(values) + dismissal(company);
        addDepartment(db, post.department);
        db.insert(sotr::table, values);
    }
    company.setCounter(lastn12, number);

    // A third of the employees have been changed on their cards since they were hired.
    for (const Row& employee : db.rows(from(sotr::table).where(!sotr::his).orderedBy(sotr::nfam))) {
        if (!dice.chance(33))
            continue;
        for (int version = dice.between(1, 3); version > 0; --version)
            db.insert(sotr::table, employee.allValues() + earlierVersion(company, employee, version));
    }

    // Posts that nobody holds yet, some of them priced with an allowance.
    for (int vacancy = 0; vacancy < qMax(2, company.count / 25); ++vacancy) {
        const Post& post = dice.pick(otherPosts);
        const Money salary = Money::fromRoubles(post.salary);
        const double percent = dice.chance(50) ? 10 * dice.between(1, 3) : 0;
        const Money allowance = salary.scaled(qint64(percent), 100);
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

void addEmployees(Company& company)
{
    const int total = coreStaff + company.count / 10;
    QSet<QString> surnames;
    for (int number = 1; number <= total; ++number) {
        const Post& post =
            number <= leaders ? leadingPosts[number - 1] : commonPosts[(number - leaders - 1) % std::size(commonPosts)];
        Person person = anyPerson(company.dice);
        if (number <= coreStaff) {
            // These become users and executors, who are told apart by name.
            while (surnames.contains(person.surname))
                person = anyPerson(company.dice);
            surnames += person.surname;
            addDepartment(company.db, post.department);
        }

        Values values = personalData(company, person);
        values = std::move(values) + employment(company, number, post);
        if (number > coreStaff && company.dice.chance(12))
            values = std::move(values) + dismissal(company);
        else
            company.staff.push_back({number, person, post.department, post.position});
        company.db.insert(sotr::table, values);
    }
    company.setCounter(lastn12, total);
}

} // namespace tarvel::sample
