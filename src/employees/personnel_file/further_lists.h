#pragma once

#include "employees/staff/detail_list.h"

// The lists of the personnel file that only keep the employee's rows and print them: one declaration a list, for
// the edit card and, read-only, for the view card.
namespace tarvel::employees {

DetailList salaries(Desk& desk); // "Оклады": a new row starts from the employee's current pay
DetailList workRecordBook(Desk& desk); // "Трудовая книжка"
DetailList events(Desk& desk); // "События", with their reminder
DetailList combinedDuties(Desk& desk); // "Совмещения"
DetailList partTimeJobs(Desk& desk); // "Совместительства"
DetailList businessTrips(Desk& desk); // "Командировки"
DetailList absences(Desk& desk); // "Прогулы"

DetailList medicalBook(Desk& desk); // "Мед. книжка", with its reminder
DetailList sickLeaves(Desk& desk); // "Больнич. листы"
DetailList benefits(Desk& desk); // "Соц. льготы"

DetailList achievements(Desk& desk); // "Достижения"
DetailList classRanks(Desk& desk); // "Классные чины, воинские звания"

/// The list that `declare` gives, for the employee: what a card's button opens.
template <DetailList (*declare)(Desk&)>
void showFurtherList(Desk& desk, const Row& employee, bool editable)
{
    showDetailList(desk, declare(desk), employee, editable);
}

} // namespace tarvel::employees
