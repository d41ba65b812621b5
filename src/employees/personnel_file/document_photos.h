#pragma once

#include "store/row.h"

namespace tarvel {
class Desk;
}

// The pages of the employee's personal documents, each list over a row of `sotr`. They stay open beside the card;
// their read-only forms end in "p".
namespace tarvel::employees {

/// "Фото общегражданского паспорта".
void spfpas(Desk& desk, const Row& employee, bool editable);
/// "Фото заграничного паспорта", in its larger layout `spfzpasq`.
void spfzpas(Desk& desk, const Row& employee, bool editable);
/// "Фото военного билета".
void spfvoen(Desk& desk, const Row& employee, bool editable);
/// "Фото трудовой книжки", whose file names can also be typed.
void spftru(Desk& desk, const Row& employee, bool editable);

} // namespace tarvel::employees
