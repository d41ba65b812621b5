#include "employees/staff/rules/staff.h"

#include "core/error.h"
#include "data/hr.h"
#include "employees/staff/rules/orders.h"

#include <algorithm>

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
        // The allowance's amount as the vacancy holds it where its salary is no figure to work it out from.
        const Values amount{{nadrub, percentOf(row[okl], row[nadpro])}};
        ws.db.update(vacancy, newEmployee(ws) + (mayWriteWorkedOut(row, {okl, nadpro}, amount) ? amount : Values{}));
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
    std::vector<FieldRef> read{okl, nadpro, nadpro1, nadpro2};
    if (!isRelease28)
        read.insert(read.end(), {upr, npnd, chepriz});
    if (!row.readsAsStored(read))
        throw NotWorkedOut("«Оклад с надбавкой» не изменён: " + whyNoTotal(Sum()));
    const Money salary = row[okl];
    Values pay;
    Sum total = salary;
    const auto allowance = [&](const Field<Money>& amount, const Field<double>& percent) {
        const Money share = percentOf(salary, row[percent]);
        pay.push_back({amount, share});
        total += share;
    };
    allowance(nadrub, nadpro);
    allowance(nadrub1, nadpro1);
    allowance(nadrub2, nadpro2);
    if (!isRelease28) {
        allowance(kat, upr);
        allowance(dpnd, npnd);
        allowance(chepridol, chepriz);
    }
    // A total past a box, or one of an amount worked out past it, is the typed cell's to refuse, by its figures.
    const bool workedOutFit =
        std::ranges::all_of(pay, [](const Assignment& to) { return fitsABox(to.field->kind(), to.value); });
    if (!total.isExact() && workedOutFit)
        throw NotWorkedOut("«Оклад с надбавкой» не изменён: " + whyNoTotal(total));
    pay.push_back({itogo, total.amount()});
    return pay;
}

} // namespace tarvel::employees
