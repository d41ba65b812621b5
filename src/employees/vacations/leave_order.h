#pragma once

#include "store/row.h"

namespace tarvel {
class Desk;
class RecordList;
} // namespace tarvel

namespace tarvel::employees {

/// "Отпуск (Т-6)": the leave order of the list's current vacation, registered when the user asks for it.
void leaveOrder(Desk& desk, RecordList& vacations, const Row& employee);

} // namespace tarvel::employees
