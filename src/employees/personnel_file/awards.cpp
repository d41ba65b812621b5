/*
 * Shows one employee's awards as an editable or read-only list and issues the award order for a
 * row of it. `sppoosh` describes the list as data and hands it to `showDetailList`; its one button
 * leads to `apri4`. There registration comes first, and the row it returns, not the list, supplies
 * the award's part of the order. The settings then decide between a filled template and a printed
 * report.
 */
#include "employees/personnel_file/awards.h"

#include "data/hr_career.h"
#include "employees/orders/row_orders.h"
#include "employees/orders/rules/order_forms.h"
#include "employees/staff/detail_list.h"
#include "employees/staff/pickers.h"
#include "screens/office_output.h"
#include "ui/button.h"

namespace tarvel::employees {

namespace {

using namespace poosh;

// The picker names no field of the award; `namePick` is given that in `sppoosh`, `vidpoosh` for
// this one and `osnov` for the next.
const NamePicker sppo1{"sppo1", "Справочник видов поощрений", &vidpoo, "Вид поощрения, награждения"};
const NamePicker sppo2{"sppo2", "Справочник оснований поощрений", &osnpoo, "Основание"};

/// "Поощрение (Т-11)": the order as the template "prikt11" where the settings ask for document forms, otherwise the
/// printed form, which goes to the preview at once after a registration.
void apri4(Desk& desk, RecordList& list, const Row& employee)
{
    // The award's own row goes unused here: the order is described by the employee's row and by
    // which award fields hold its number and date.
    const auto order = [](const Row& whose, const Row&) { return awardOrder(whose, ndoc, datpoo); };
    const std::optional<RowOrder> award = registerRowOrder(desk, list, order, employee);
    // Without a registration result there is no row to build from, so nothing is shown or printed.
    if (!award)
        return;
    // `employee` is the copy the button has held since it was made, so the forms take their row
    // from `currentEmployee` instead.
    const Row whose = currentEmployee(desk, employee);
    const Row& organisation = desk.settings.requisites;
    // This branch returns before `vibprint`, so a template never asks for a destination.
    if (desk.settings.pripri) {
        showFilledTemplate(desk, "Приказ о поощрении № " + award->row.text(ndoc).trimmed(), "prikt11",
                           awardFields(whose, organisation, award->row));
        return;
    }
    // With `registered` true the report goes to the preview unasked; with it false `vibprint`
    // supplies the destination, and an empty one prints nothing.
    const std::optional<Destination> destination = award->registered ? Destination::Preview : vibprint();
    if (destination)
        printReport(awardOrderForm(whose, organisation, award->row), *destination);
}

} // namespace

void sppoosh(Desk& desk, const Row& employee, bool editable)
{
    const DetailList awards{
        .name = "sppoosh",
        .title = "Сведения о поощрениях, награждениях",
        .detail = &detail,
        .columns = {Column{detail.nn1, "№пп"}.wide(4).locked(),
                    Column{svpoosh, "Мотив поощрения, награждения"}.wide(28).multiline(),
                    Column{vidpoosh, "Вид поощрения, награждения"}.wide(22).pickedBy(namePick(desk, sppo1, vidpoosh),
                                                                                     Gesture::Click),
                    Column{datpoo, "Дата"}, Column{ndoc, "№ документа"}.wide(9),
                    Column{osnov, "Основание"}.wide(22).pickedBy(namePick(desk, sppo2, osnov), Gesture::Click),
                    Column{summ, "Сумма"}.wide(10)},
        .logSubject = "сведения о поощрениях, награждениях сотрудника ",
        // The id is never given again, whoever's award is deleted.
        .newRow = [&desk](const Row&) { return Values{{n0, desk.db.numbers().nextId(ln1)}}; },
        .print = DetailPrint{.heading = "Сведения о поощрениях, награждениях сотрудника: ",
                             .columns = {{"№пп", printedText(detail.nn1), 20},
                                         {"Сведения о поощрении", printedText(svpoosh), 150,
                                          "Сведения о поощрении, награждении"},
                                         {"Вид поощрения", printedText(vidpoosh), 200, "Вид поощрения, награждения"},
                                         {"Дата поощрения", printedText(datpoo), 50, "Дата"},
                                         {"Номер документа", printedText(ndoc), 50, "№ документа"}},
                             .shifts = {-800, -200, 600, 600},
                             .storedAs = "poosh.doc"},
        .buttons =
            [&desk](RecordList& list, const Row& employee) {
                // `employee` is captured by value because the button outlives this call; `desk`
                // and `list` are references and must live as long as the button.
                const auto order = [&desk, &list, employee] { apri4(desk, list, employee); };
                return Items{button("Поощрение (Т-11)", order).withIcon("file-earmark-text")};
            },
        .size = {960, 500},
    };
    showDetailList(desk, awards, employee, editable);
}

} // namespace tarvel::employees
