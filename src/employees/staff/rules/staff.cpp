#include "employees/staff/rules/staff.h"

#include "core/error.h"
#include "data/hr.h"
#include "employees/staff/rules/orders.h"

namespace tarvel::employees {

using namespace sotr;

namespace {

/// The next personnel number of the branch, as text, or none where the branch does not give them.
QString nextPersonnelNumber(Workstation& ws)
{
    const std::optional<int> number = takePersonnelNumber(ws);
    return number ? QString::number(*number) : QString();
}

/// What a new employee and a hired vacancy get: their numbers first, in the transaction that writes the row.
Values newEmployee(Workstation& ws)
{
    const QString personnelNumber = nextPersonnelNumber(ws);
    Values values{{nfam, ws.db.numbers().next(lastn12)},
                  {user1, ws.user.usid},
                  {levv, ws.user.lev},
                  {nfil, ws.settings.upravl},
                  {datt, ws.today()},
                  {pol, "муж"},
                  {prof, "да"},
                  {his, false},
                  {zap, true}};
    if (!ws.isRelease28())
        values.emplace_back(dokl, 1.0);
    if (!personnelNumber.isEmpty())
        values.emplace_back(tn, personnelNumber);
    return values;
}

Money percentOf(Money amount, double percent)
{
    return amount.scaled(qRound64(percent * 100), 10'000);
}

} // namespace

RowId addEmployee(Workstation& ws, Selection& employees)
{
    return employees.appendBy([&] { return ws.db.insert(table, newEmployee(ws)); });
}

void hireOnto(Workstation& ws, RowId vacancy)
{
    ws.db.transaction([&] {
        const Row row = ws.db.row(table, vacancy);
        if (!row || !row[his] || row[nfam] != 0)
            throw Error("Эта вакансия уже занята или удалена. Выберите другую.");
        ws.db.update(vacancy, newEmployee(ws) + Values{{nadrub, percentOf(row[okl], row[nadpro])}});
    });
}

RowId addVacancy(Workstation& ws, Selection& vacancies)
{
    return vacancies.appendBy([&] {
        Values values{{nfil, ws.settings.upravl}, {his, true}, {user1, ws.user.usid}, {levv, ws.user.lev}};
        if (!ws.isRelease28())
            values.emplace_back(dokl, 1.0);
        return ws.db.insert(table, values);
    });
}

void removeVersionsOf(Store& db, const Row& employee)
{
    if (!employee[his] && employee[nfam] != 0)
        db.removeAll(from(table).where(nfam == employee[nfam] && his));
}

Values payOf(const Row& row, bool isRelease28)
{
    const Money salary = row[okl];
    const Money main = percentOf(salary, row[nadpro]);
    const Money first = percentOf(salary, row[nadpro1]);
    const Money second = percentOf(salary, row[nadpro2]);
    if (isRelease28)
        return {{nadrub, main}, {nadrub1, first}, {nadrub2, second}, {itogo, salary + main + first + second}};
    const Money third = percentOf(salary, row[upr]);
    const Money fourth = percentOf(salary, row[npnd]);
    const Money fifth = percentOf(salary, row[chepriz]);
    return {{nadrub, main},
            {nadrub1, first},
            {nadrub2, second},
            {kat, third},
            {dpnd, fourth},
            {chepridol, fifth},
            {itogo, salary + main + first + second + third + fourth + fifth}};
}

} // namespace tarvel::employees
