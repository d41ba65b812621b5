#pragma once

#include "screens/record_list.h"
#include "ui/report.h"

namespace tarvel::employees {

/// The print button with "Просмотр" and the box that sends the list to a workbook instead. `reapply` puts the list in
/// force again as the journal's state says, in its order, before it is printed.
Item employeePrintControls(RecordList& employees, std::function<void()> reapply);
/// The printed list of vacancies.
void printVacancies(RecordList& vacancies, Destination destination);

} // namespace tarvel::employees
