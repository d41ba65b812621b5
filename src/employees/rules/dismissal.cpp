/*
 * Proposes the values of a dismissal, tests that they are complete and stores them with everything
 * that follows from them. proposedDismissal only prepares values; dismiss takes them back, checks
 * them against the current row and writes the employee, the order, the note and the vacancy in one
 * transaction. The log lines come after it, so a refused dismissal leaves none.
 */
#include "employees/rules/dismissal.h"

#include "data/hr.h"
#include "employees/staff/rules/employment_dates.h"

#include <algorithm>

namespace tarvel::employees {

namespace {

// Returns a reference to one of its arguments, so a result that may refer to a temporary must be
// copied within the same statement, as the initialisation of Dismissal does.
const Date& orOffered(const Date& date, const Date& offered)
{
    return date.isEmpty() ? offered : date;
}

} // namespace

Dismissal proposedDismissal(const Workstation& ws, const Row& employee)
{
    // A person taken on in advance is not dismissed before the hire.
    const Date offered = std::max(ws.today(), employee[sotr::dattru]);
    // A proposed number takes precedence even over a number already in the row, whereas the
    // offered date replaces only an empty one.
    const std::optional<ProposedNumber> number = proposeOrderNumber(ws);
    return {
        .duvol = orOffered(employee[sotr::duvol], offered),
        .osuvol = employee[sotr::osuvol],
        .npruvol = number ? number->text : employee[sotr::npruvol],
        .dapruv = orOffered(employee[sotr::dapruv], offered),
        .proposedNumber = number,
    };
}

bool isComplete(const Dismissal& dismissal)
{
    // Spaces alone do not count as a ground or a number.
    return !dismissal.duvol.isEmpty() && !dismissal.osuvol.trimmed().isEmpty()
           && !dismissal.npruvol.trimmed().isEmpty();
}

QString dismiss(Workstation& ws, RowId id, const Dismissal& dismissal, const std::vector<PersonnelTable>& tables)
{
    const QString number = ws.db.transaction([&] {
        // The same values go to the check and to the update, so what is stored is exactly what was
        // checked.
        const Values written{{sotr::duvol, dismissal.duvol},
                             {sotr::osuvol, dismissal.osuvol},
                             {sotr::npruvol, dismissal.npruvol.trimmed()},
                             {sotr::dapruv, dismissal.dapruv},
                             {sotr::kluvol, true}};
        // The hire date as it is now, which another workstation may have moved since the dialog opened.
        checkEmployment(ws.db, ws.db.row(sotr::table, id), written, tables);
        ws.db.update(id, written);
        // Read again after the update, so that the order, the note and the vacancy are built from
        // the stored dismissal.
        const Row employee = ws.db.row(sotr::table, id);
        const QString registered = registerOrder(ws, id, dismissalOrder(employee), dismissal.proposedNumber);
        noteDismissal(ws, employee, dismissal.duvol);
        if (dismissal.createsVacancy)
            ws.db.insert(sotr::table, vacancyOf(ws, employee));
        return registered;
    });
    const Row employee = ws.db.row(sotr::table, id);
    if (dismissal.createsVacancy)
        ws.log("создание вакансии " + employee.text(sotr::doltru).trimmed() + " в подразделении "
               + employee.text(sotr::spod).trimmed() + " в базе " + ws.settings.basaooo1.trimmed());
    ws.log("увольнение сотрудника " + sotr::famer(employee, sotr::Initials::Joined) + " в базе "
           + ws.settings.basaooo1.trimmed());
    return number;
}

Values vacancyOf(const Workstation& ws, const Row& employee)
{
    std::vector<std::pair<FieldRef, FieldRef>> copied{
        {sotr::okl, sotr::okl}, {sotr::nadpro, sotr::nadpro}, {sotr::nadrub, sotr::nadrub}, {sotr::ktu, sotr::ktu}};
    std::vector<FieldRef> summed{sotr::okl, sotr::nadrub};
    // The further allowances stay out of both lists in release 2.8, which keeps the total in step
    // with the copied amounts. The percentages are copied but are not among the summed fields.
    if (!ws.isRelease28()) {
        copied.insert(copied.end(), {{sotr::nadpro1, sotr::nadpro1},
                                     {sotr::nadrub1, sotr::nadrub1},
                                     {sotr::nadpro2, sotr::nadpro2},
                                     {sotr::nadrub2, sotr::nadrub2}});
        summed.insert(summed.end(), {sotr::nadrub1, sotr::nadrub2});
    }
    // With `his` set the row stays out of foundBy and employeeOf, which both demand that it is
    // unset.
    Values vacancy = Values{{sotr::user1, ws.user.usid},
                            {sotr::levv, ws.user.lev},
                            {sotr::nfil, ws.settings.upravl},
                            {sotr::his, true},
                            {sotr::spod, employee.text(sotr::spod).trimmed()},
                            {sotr::doltru, employee.text(sotr::doltru).trimmed()}}
                     + employee.copiedInto(copied);
    // The pay as stored; its total only where the amounts sum to a figure.
    if (const std::optional<Money> itogo = workedOutTotal(employee, summed))
        vacancy.emplace_back(sotr::itogo, *itogo);
    return vacancy;
}

} // namespace tarvel::employees
