/*
 * Shows an employee's penalties as a detail list and prints the order for the chosen one. Four
 * columns are filled from directories by the pickers declared first. The button's path goes
 * through apri8, which first registers the row's order and then fills the template from the row
 * that registration returns. The list's own print is separate and packs the grid's ten fields into
 * six columns.
 */
#include "employees/personnel_file/penalties.h"

#include "data/hr_career.h"
#include "employees/orders/row_orders.h"
#include "employees/orders/rules/order_forms.h"
#include "employees/staff/detail_list.h"
#include "employees/staff/pickers.h"
#include "screens/office_output.h"
#include "ui/button.h"

namespace tarvel::employees {

namespace {

using namespace vsiska;

// The pickers serve `svvsi`, `prich`, `vidvsi` and `osnov` in that order, each from the `spvsi`
// table with the same digit.
const NamePicker spspvsis1{"spspvsis1", "Справочник сведений о взысканиях", &spvsi1, "Сведения о взыскании"};
const NamePicker spspvsis2{"spspvsis2", "Справочник причин взысканий", &spvsi2, "Причина"};
const NamePicker spspvsis3{"spspvsis3", "Справочник видов взысканий", &spvsi3, "Вид взыскания"};
const NamePicker spspvsis4{"spspvsis4", "Справочник оснований взысканий", &spvsi4, "Основание взыскания"};

/// "Печать приказа": always the document of the template "prikvzisk", whatever the settings ask of other orders.
void apri8(Desk& desk, RecordList& list, const Row& employee)
{
    // Tells the registration how to make an order of a penalty row, and names `ndoc` and `datvsi`
    // as the fields for the document's number and date.
    const auto order = [](const Row& whose, const Row& penalty) {
        return penaltyOrder(whose, penalty[svvsi], ndoc, datvsi);
    };
    // Registration comes before printing, and an empty result ends the action, so no document is
    // shown for an order that was not registered.
    const std::optional<RowOrder> penalty = registerRowOrder(desk, list, order, employee);
    if (!penalty)
        return;
    // The title and the fields are both taken from the returned row, so they show the same number;
    // reading the grid's row here could part them. A number "15" gives the title "Приказ № 15".
    showFilledTemplate(desk, "Приказ № " + penalty->row.text(ndoc).trimmed(), "prikvzisk",
                       penaltyFields(currentEmployee(desk, employee), desk.settings.requisites, penalty->row));
}

/// The reason with the dates and the act, as the print's fifth column has them.
QString reasonWithAct(const Row& row)
{
    // The order of the parts must match the column's caption: reason, date, act number, act date.
    // The separators do not depend on the content, so a penalty without an act still prints its
    // commas: reason "R" with date D begins "R, D, , ".
    return row.text(prich).trimmed() + ", " + printedText(dat)(row) + ", " + row.text(nomakt).trimmed() + ", "
           + printedText(datakt)(row);
}

} // namespace

void spvsiska(Desk& desk, const Row& employee, bool editable)
{
    // The ten fields fit in six printed columns because the document's number and date share one
    // and the reason, its date and the act share another. Five shifts go with the six columns. The
    // kind of penalty is printed before the document, while in the grid it comes after.
    const DetailList penalties{
        .name = "spvsiska",
        .title = "Сведения о взысканиях",
        .detail = &detail,
        .columns = {Column{detail.nn1, "№пп"}.wide(4).locked(),
                    Column{svvsi, "Сведения о взыскании"}.wide(18).pickedBy(namePick(desk, spspvsis1, svvsi),
                                                                            Gesture::DoubleClick),
                    Column{ndoc, "№ документа"}.wide(9), Column{datvsi, "Дата документа"}.withoutMenu(),
                    Column{prich, "Причина"}
                        .wide(16)
                        .pickedBy(namePick(desk, spspvsis2, prich), Gesture::DoubleClick)
                        .withoutMenu(),
                    Column{dat, "Дата события"}.withoutMenu(),
                    Column{vidvsi, "Вид взыскания"}.wide(12).pickedBy(namePick(desk, spspvsis3, vidvsi),
                                                                      Gesture::DoubleClick),
                    Column{osnov, "Основание взыскания"}.wide(16).pickedBy(namePick(desk, spspvsis4, osnov),
                                                                           Gesture::DoubleClick),
                    Column{nomakt, "№ акта"}.wide(7).withoutMenu(), Column{datakt, "Дата акта"}.withoutMenu()},
        .logSubject = "взыскания сотрудника ",
        .print = DetailPrint{.heading = "Сведения о взысканиях сотрудника: ",
                             .columns = {{"№пп", printedText(detail.nn1), 20},
                                         {"Сведения о взыскании", printedText(svvsi), 120},
                                         {"Вид взыскания", printedText(vidvsi), 100},
                                         {"Номер документа, дата документа",
                                          [](const Row& row) {
                                              // Number "15" and date D print as "15, D"; without a
                                              // number the cell begins with the comma.
                                              return row.text(ndoc).trimmed() + ", " + printedText(datvsi)(row);
                                          },
                                          50, "№ документа, дата документа"},
                                         {"Причина, дата, № акта, дата акта", reasonWithAct, 80},
                                         {"Основание взыскания", printedText(osnov), 100}},
                             .shifts = {-800, -100, 0, -200, -100},
                             .storedAs = "vsiska.doc"},
        .buttons =
            [&desk](RecordList& list, const Row& employee) {
                // The employee is copied into the action because the parameter is a reference that
                // may end before the button is pressed, while the desk and the list are held by
                // reference and must still exist then.
                const auto order = [&desk, &list, employee] { apri8(desk, list, employee); };
                return Items{button("Печать приказа", order).withIcon("file-earmark-text")};
            },
        // Wide enough that the act's date needs no sideways scrolling.
        .size = {1160, 500},
    };
    showDetailList(desk, penalties, employee, editable);
}

} // namespace tarvel::employees
