/*
 * Asks whether the current row's order should be registered, registers it on request, and hands
 * back the row as it stands afterwards.
 */
#include "employees/orders/row_orders.h"

#include "data/hr.h"
#include "screens/desk.h"
#include "screens/record_list.h"
#include "store/waiting.h"

namespace tarvel::employees {

Row currentEmployee(const Desk& desk, const Row& employee)
{
    return desk.db.first(from(sotr::table).withId(employee.id()));
}

std::optional<RowOrder> registerRowOrder(Desk& desk, RecordList& list,
                                         const std::function<HrOrder(const Row& employee, const Row& row)>& order,
                                         const Row& employee)
{
    const RowId id = list.rows().currentId();
    if (!id)
        return std::nullopt;
    // A row that may not be edited is still returned, so the caller can go on with the number it
    // already holds.
    if (!list.rows().mayEditCurrent())
        return RowOrder{list.current()};
    const std::optional<Registration> answer = nopet(sotr::fullName(employee).simplified());
    if (!answer)
        return std::nullopt;
    if (*answer == Registration::Unregistered)
        return RowOrder{list.current()};
    const AskedWrite registering;
    // Registration writes to the store, so the row returned below is read again by id.
    registerOrder(desk, id, order(currentEmployee(desk, employee), list.current()));
    return RowOrder{desk.db.row(list.rows().table(), id), true};
}

} // namespace tarvel::employees
