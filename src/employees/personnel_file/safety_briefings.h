#pragma once

#include "store/row.h"

namespace tarvel {
class Desk;
}

namespace tarvel::employees {

/// "Сведения об инструктажах по Технике Безопасности" of the employee, a row of `sotr`, with the branch's
/// briefing journal and the employee's two safety instructions; `spintbp` when not `editable`.
void spintb(Desk& desk, const Row& employee, bool editable);

} // namespace tarvel::employees
