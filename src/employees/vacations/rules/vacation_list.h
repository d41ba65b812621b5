#pragma once

#include "employees/staff/rules/detail_print.h"

namespace tarvel::employees {

/// The lines that a vacation prints as, the first numbered `number`: a main line, unless it has additional days and
/// no main ones, then an additional line where it has additional days. The ends are those that the row keeps.
std::vector<QStringList> vacationLines(const Row& vacation, int number);

/// The vacation list, of the one employee and of every working one with a vacation, in both office programs.
DetailPrint vacationPrint();

} // namespace tarvel::employees
