/*
 * Shows an employee's material liability agreements as a detail list and prints the chosen one as
 * a document. Four of the columns are filled from directories through the pickers declared first.
 * There are two separate outputs: the list's own print, stored as "matot.doc", and the agreement,
 * which the button fills from the current row, the employee and the organisation's requisites.
 */
#include "employees/personnel_file/material_liability.h"

#include "data/hr_career.h"
#include "employees/orders/row_orders.h"
#include "employees/orders/rules/order_forms.h"
#include "employees/staff/detail_list.h"
#include "employees/staff/pickers.h"
#include "screens/office_output.h"
#include "screens/record_list.h"
#include "ui/button.h"

namespace tarvel::employees {

namespace {

using namespace matot;

// Each picker serves one column: `spmat1` fills `svmat`, `spmat2` fills `rab`, `spmat3` fills
// `svaz` and `spmat4` fills `cen`. The picker is the name with the doubled "sp", and the table it
// points at is the one without.
const NamePicker spspmat1{"spspmat1", "Справочник видов материальной ответственности", &spmat1,
                          "Сведения о материальной ответственности"};
const NamePicker spspmat2{"spspmat2", "Справочник выполняемых работ", &spmat2, "Наименование выполняемой работы"};
const NamePicker spspmat3{"spspmat3", "Справочник связей работы", &spmat3, "Работа связана с"};
const NamePicker spspmat4{"spspmat4", "Справочник ценностей", &spmat4, "Наименование ценностей"};

/// "Печать договора": the agreement of the current row, from the template "dogmat". Its number is the one typed:
/// an agreement is never registered.
void dogmat(Desk& desk, RecordList& list, const Row& employee)
{
    // An empty row means that nothing is selected, as in an empty list; the button then does
    // nothing. The test must come before the row's text is read.
    const Row agreement = list.current();
    if (!agreement)
        return;
    // The typed number is trimmed for the title, so " 12 " gives "№ 12"; an empty number leaves
    // the title ending at the sign. The employee's fields come from what currentEmployee returns,
    // not directly from the row kept by the button.
    showFilledTemplate(desk, "Договор о материальной ответственности № " + agreement.text(ndog).trimmed(), "dogmat",
                       liabilityFields(currentEmployee(desk, employee), desk.settings.requisites, agreement));
}

} // namespace

void spmatot(Desk& desk, const Row& employee, bool editable)
{
    // The printed list has four columns and three shifts; the work, its connection and the
    // valuables stay in the grid.
    const DetailList agreements{
        .name = "spmatot",
        .title = "Сведения о материальной ответственности",
        .detail = &detail,
        .columns = {Column{detail.nn1, "№пп"}.wide(4).locked(),
                    Column{svmat, "Сведения о материальной ответственности"}.wide(26).pickedBy(
                        namePick(desk, spspmat1, svmat), Gesture::DoubleClick),
                    Column{ndog, "№ договора"}.wide(9), Column{datzak, "Дата заключения"},
                    Column{rab, "Наименование выполняемой работы"}
                        .wide(22)
                        .pickedBy(namePick(desk, spspmat2, rab), Gesture::DoubleClick)
                        .withoutMenu(),
                    Column{svaz, "Работа связана с "}
                        .wide(20)
                        .pickedBy(namePick(desk, spspmat3, svaz), Gesture::DoubleClick)
                        .withoutMenu(),
                    Column{cen, "Наименование ценностей"}
                        .wide(20)
                        .pickedBy(namePick(desk, spspmat4, cen), Gesture::DoubleClick)
                        .withoutMenu()},
        .logSubject = "сведения о материальной ответственности сотрудника ",
        .print = DetailPrint{.heading = "Сведения о материальной ответственности сотрудника: ",
                             .columns = {{"№пп", printedText(detail.nn1), 20},
                                         {"Сведения о материальной ответственности", printedText(svmat), 350},
                                         {"Номер договора", printedText(ndog), 60, "№ договора"},
                                         {"Дата заключения", printedText(datzak), 60}},
                             .shifts = {-800, 1000, 500},
                             .storedAs = "matot.doc"},
        .buttons =
            [&desk](RecordList& list, const Row& employee) {
                // The employee is captured by value because the parameter is a reference that need
                // not last until the button is pressed. The desk and the list are captured by
                // reference and must outlive the button.
                const auto agreement = [&desk, &list, employee] { dogmat(desk, list, employee); };
                return Items{button("Печать договора", agreement).withIcon("file-earmark-text")};
            },
        .size = {1000, 500},
    };
    showDetailList(desk, agreements, employee, editable);
}

} // namespace tarvel::employees
