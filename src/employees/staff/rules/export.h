#pragma once

#include "office/workbook.h"
#include "store/store.h"

namespace tarvel::employees {

/// "Список сотрудников" as a workbook: a numbered row for each employee of the list, in its order, and the count
/// under them.
office::Sheet employeeSheet(const Store& db, const Query& employees);

} // namespace tarvel::employees
