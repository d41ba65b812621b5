/*
 * Takes the list's current vacation through registration, date phrases and the order's date to a
 * printed leave order. Registration comes first, because the row that it returns is the one that
 * the later steps read. Leaving the registration or the date question without an answer ends the
 * order before anything is printed.
 */
#include "employees/vacations/leave_order.h"

#include "data/hr.h"
#include "data/hr_vacations.h"
#include "employees/orders/row_orders.h"
#include "employees/orders/rules/order_forms.h"
#include "employees/vacations/rules/leave_order.h"
#include "screens/desk.h"
#include "screens/office_output.h"
#include "screens/record_list.h"

namespace tarvel::employees {

namespace {

using namespace otpusk1;

/// The row's order date, asked for and kept in the row when it has none. Nothing when the user cancels.
std::optional<Date> orderDate(Desk& desk, RecordList& vacations, const Row& vacation)
{
    if (const Date stored = vacation[dapri]; !stored.isEmpty())
        return stored;
    const std::optional<Date> chosen = dappr(desk.today());
    // A row that may not be edited keeps no date, but the chosen one is still returned and goes
    // into this order.
    if (chosen && !chosen->isEmpty() && vacations.rows().mayEditCurrent())
        vacations.rows().write({{dapri, *chosen}});
    return chosen;
}

} // namespace

void leaveOrder(Desk& desk, RecordList& vacations, const Row& employee)
{
    // A current row is tested for first, then its `nn`: a row with 0 there gets no order.
    if (!vacations.current() || vacations.current()[detail.nn] == 0)
        return;
    const auto order = [](const Row& whose, const Row&) { return leaveOrder(whose, plus, dapri); };
    const std::optional<RowOrder> leave = registerRowOrder(desk, vacations, order, employee);
    if (!leave)
        return;
    const Row& vacation = leave->row;
    const LeavePhrases phrases = leavePhrases(vacation, leavePeriods(vacation, Holidays::of(desk.db), desk.release));
    const std::optional<Date> date = orderDate(desk, vacations, vacation);
    if (!date)
        return;
    const Row whose = currentEmployee(desk, employee);
    const Row& organisation = desk.settings.requisites;
    // This setting sends the order to the filled template, which asks for no destination;
    // otherwise `vibprint` chooses one, and no choice prints nothing.
    if (desk.settings.pripri) {
        showFilledTemplate(desk, "Приказ о предоставлении отпуска № " + vacation.text(plus).trimmed(), "prikt6",
                           leaveFields(whose, organisation, vacation, *date, phrases));
        return;
    }
    if (const std::optional<Destination> destination = vibprint())
        printReport(leaveOrderForm(whose, organisation, vacation, *date, phrases), *destination);
}

} // namespace tarvel::employees
