#pragma once

#include "screens/desk.h"

namespace tarvel::employees {

/// "Отчеты" of the employee journal: the orders, the labour contracts and the transfers of a period, each a list
/// that can be searched and printed but not changed.
void otchet(Desk& desk);

} // namespace tarvel::employees
