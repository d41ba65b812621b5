#pragma once

#include "employees/orders/order_dialogs.h"
#include "employees/staff/rules/orders.h"

#include <optional>

namespace tarvel {
class Desk;
class RecordList;
} // namespace tarvel

namespace tarvel::employees {

/// The order of the list's current row, which holds its number and date: asked about first, and registered when
/// the user asks for it. The read-only list asks nothing and registers nothing. Nothing when there is no row or the
/// question is cancelled; otherwise the row as it then stands, with the number that the registration gave.
struct RowOrder {
    Row row;
    bool registered = false;
};
std::optional<RowOrder> registerRowOrder(Desk& desk, RecordList& list,
                                         const std::function<HrOrder(const Row& employee, const Row& row)>& order,
                                         const Row& employee);

/// The employee's row as it now is: the card may have changed it since the list opened.
Row currentEmployee(const Desk& desk, const Row& employee);

} // namespace tarvel::employees
