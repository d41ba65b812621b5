#include "employees/rules/dismissal.h"

#include "data/hr.h"
#include "employees/staff/rules/employment_dates.h"

#include <algorithm>

namespace tarvel::employees {

namespace {

const Date& orOffered(const Date& date, const Date& offered)
{
    return date.isEmpty() ? offered : date;
}

} // namespace

Dismissal proposedDismissal(const Workstation& ws, const Row& employee)
{
    // A person taken on in advance is not dismissed before the hire.
    const Date offered = std::max(ws.today(), employee[sotr::dattru]);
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
    return !dismissal.duvol.isEmpty() && !dismissal.osuvol.trimmed().isEmpty()
           && !dismissal.npruvol.trimmed().isEmpty();
}

QString dismiss(Workstation& ws, RowId id, const Dismissal& dismissal, const std::vector<PersonnelTable>& tables)
{
    const QString number = ws.db.transaction([&] {
        const Values written{{sotr::duvol, dismissal.duvol},
                             {sotr::osuvol, dismissal.osuvol},
                             {sotr::npruvol, dismissal.npruvol.trimmed()},
                             {sotr::dapruv, dismissal.dapruv},
                             {sotr::kluvol, true}};
        // The hire date as it is now, which another workstation may have moved since the dialog opened.
        checkEmployment(ws.db, ws.db.row(sotr::table, id), written, tables);
        ws.db.update(id, written);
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
    Values vacancy{{sotr::user1, ws.user.usid},
                   {sotr::levv, ws.user.lev},
                   {sotr::nfil, ws.settings.upravl},
                   {sotr::his, true},
                   {sotr::spod, employee.text(sotr::spod).trimmed()},
                   {sotr::doltru, employee.text(sotr::doltru).trimmed()},
                   {sotr::okl, employee[sotr::okl]},
                   {sotr::nadpro, employee[sotr::nadpro]},
                   {sotr::nadrub, employee[sotr::nadrub]},
                   {sotr::ktu, employee[sotr::ktu]}};
    Money itogo = employee[sotr::okl] + employee[sotr::nadrub];
    if (!ws.isRelease28()) {
        vacancy = vacancy
                  + Values{{sotr::nadpro1, employee[sotr::nadpro1]},
                           {sotr::nadrub1, employee[sotr::nadrub1]},
                           {sotr::nadpro2, employee[sotr::nadpro2]},
                           {sotr::nadrub2, employee[sotr::nadrub2]}};
        itogo = itogo + employee[sotr::nadrub1] + employee[sotr::nadrub2];
    }
    return vacancy + Values{{sotr::itogo, itogo}};
}

} // namespace tarvel::employees
