#pragma once

#include "screens/record_list.h"

namespace tarvel {

/// Picks one of the working employees: a row of `sotr`, or no row.
Row predssodv(Desk& desk);

/// Surname, first name and patronymic, without blanks for those that are missing.
QString employeeName(const Row& employee);

/// A directory's button that adds a row made from an employee. The row is added even when nobody is picked.
Button& addEmployeeButton(RecordList& list, const QString& caption, std::function<Values(const Row& employee)> values);

} // namespace tarvel
