/*
 * Works out what follows from an edit on the employee card and how the card reads some stored
 * texts. Most functions take the row as it stands after the edit and return the further
 * assignments as Values, writing nothing themselves; an empty result means that nothing else
 * changes. The name functions share one path: namingOf tidies the parts and the sex, and named
 * decides whether the cases are declined again. Release 28 gets fewer assignments in several of
 * them.
 */
#include "employees/staff/rules/employee.h"

#include "core/error.h"
#include "data/dictionaries.h"
#include "data/hr_card.h"
#include "platform/web.h"

#include <span>

namespace tarvel::employees {

using namespace sotr;

namespace {

const CaseFields nameCases{{&rpad, &dpad, &vpadeg, &tpadeg, &predfio}};

struct Naming {
    FullName parts;
    QString sex;

    bool operator==(const Naming& other) const
    {
        return parts.surname == other.parts.surname && parts.firstName == other.parts.firstName
               && parts.patronymic == other.parts.patronymic && sex == other.sex;
    }
};

Naming namingOf(const Row& employee)
{
    return {{capitalised(employee.text(family)), capitalised(employee.text(name)), capitalised(employee.text(name1))},
            employee.text(pol).trimmed()};
}

Values declined(const Workstation& ws, const Naming& naming)
{
    const FullName& parts = naming.parts;
    // Without all three parts nothing is assigned, so cases already stored stay as they are.
    if (parts.surname.isEmpty() || parts.firstName.isEmpty() || parts.patronymic.isEmpty())
        return {};
    // The patronymic is a son's for any sex but "жен", an empty one included.
    const Gender gender = naming.sex == "жен" ? Gender::Female : Gender::Male;
    return nameCases.filledWith(declinedName(ws.db, parts, gender));
}

} // namespace

QString cardTitle(const Row& employee)
{
    return "Карточка сотрудника -  " + famer(employee);
}

QString capitalised(const QString& part)
{
    const QString trimmed = part.trimmed();
    return trimmed.isEmpty() ? trimmed : trimmed.left(1).toUpper() + trimmed.mid(1);
}

Values declined(const Workstation& ws, const Row& employee)
{
    return declined(ws, namingOf(employee));
}

namespace {

/// The name parts capitalised, and the cases declined where the naming `changed` or the genitive is empty.
Values named(const Workstation& ws, const Row& employee, bool changed)
{
    Values values;
    for (const Field<QString>* part : {&family, &name, &name1}) {
        // Only a part that capitalising alters is assigned: « иванов» gives «Иванов», while
        // «Иванов» adds nothing.
        const QString raised = capitalised(employee.text(*part));
        if (raised != employee.text(*part))
            values.emplace_back(*part, raised);
    }
    if (ws.isRelease28())
        return values;
    if (changed || employee.text(rpad).trimmed().isEmpty())
        values = values + declined(ws, namingOf(employee));
    return values;
}

} // namespace

Values afterName(const Workstation& ws, const Row& employee, const Row& before)
{
    // Both rows are compared in tidied form, so raising «иванов» to «Иванов» or adding a space at
    // the end does not by itself set off a new declension.
    return named(ws, employee, !(namingOf(employee) == namingOf(before)));
}

Values afterSex(const Workstation& ws, const Row& employee)
{
    return named(ws, employee, true);
}

QString ageOn(Date birth, Date today)
{
    if (birth.isEmpty() || today < birth)
        return "0";
    // QDate is invalid for 29 February of a common year, and 1 March stands in. Born 29.02.2000,
    // on 28.02.2023 the birthday is still ahead: 2023 - 2000 - 1 = 22; on 01.03.2023 the age is
    // 23.
    const QDate birthday(today.year(), birth.month(), birth.day());
    const QDate thisYear = birthday.isValid() ? birthday : QDate(today.year(), 3, 1);
    const int age = today.year() - birth.year() - (thisYear <= today.toQDate() ? 0 : 1);
    return QString::number(age);
}

Values afterBirthDate(const Workstation& ws, const Row& employee)
{
    Values age{{nspod, ageOn(employee[drosh], ws.today())}};
    return mayWriteWorkedOut(employee, {drosh}, age) ? age : Values{};
}

Values afterHireDate(const Workstation&, const Row& employee)
{
    return {{stg2, employee[dattru]}};
}

Values actualAddressAsRegistered(const Workstation& ws, const Row& employee)
{
    // The order matters: release 28 takes the first six pairs only, so the two that it goes
    // without must stay last.
    const std::pair<const Field<QString>*, const Field<QString>*> copies[] = {
        {&mproind, &mregind}, {&mprogor, &mreggor}, {&mproul, &mregul}, {&mprodom, &mregdom},
        {&mprokor, &mregkor}, {&mprokv, &mregkv},   {&nsu, &spezva},    {&ssu, &predel},
    };
    Values values;
    const auto copied = std::span(copies).first(ws.isRelease28() ? 6 : std::size(copies));
    // Empty registered parts are copied too, so the actual address keeps nothing of its old value
    // in these fields.
    for (const auto& [actual, registered] : copied)
        values.emplace_back(*actual, employee.text(*registered));
    return values;
}

Values defaultRate(const Workstation& ws, const Row& employee)
{
    Values values;
    if (employee.text(stv).trimmed().isEmpty())
        values.emplace_back(stv, QString("100%"));
    if (isBlank(employee.value(dokl)) && !ws.isRelease28()) // a text that another program stored is no 0
        values.emplace_back(dokl, 1.0);
    return values;
}

bool isWoman(const Row& employee)
{
    return employee.text(pol).trimmed().startsWith("жен");
}

bool isUnionMember(const Row& employee, Arrival arrival)
{
    const QString text = employee.text(prof).trimmed();
    return arrival == Arrival::Opening ? !text.startsWith("нет") : text.startsWith("да");
}

QUrl mailOrSite(const QString& typed)
{
    QString first = typed.trimmed().section(' ', 0, 0);
    // One comma is dropped, so a box holding just «,» ends up empty and is refused like a blank
    // one.
    if (first.endsWith(','))
        first.chop(1);
    if (first.isEmpty())
        throw Error("Адрес электронной почты не указан.");
    return first.contains('@') ? mailtoAddress(first) : webAddress(first);
}

} // namespace tarvel::employees
