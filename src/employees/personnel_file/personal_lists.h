#pragma once

#include "store/row.h"

namespace tarvel {
class Desk;
}

// Lists of the employee's personal data, each over a row of `sotr`; their read-only forms add "p" to the name.
namespace tarvel::employees {

/// "Состав семьи": the employee's relatives.
void spsemja(Desk& desk, const Row& employee, bool editable);
/// "Сведения о владении языками".
void spjazik(Desk& desk, const Row& employee, bool editable);
/// "Сведения о профессиях", one of them the main one.
void spprofes(Desk& desk, const Row& employee, bool editable);

} // namespace tarvel::employees
