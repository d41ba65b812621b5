/*
 * Describes the list of positions an employee has held, with its grid, directory pick and print
 * layout, and opens it through showDetailList.
 */
#include "employees/personnel_file/positions_held.h"

#include "data/hr_details.h"
#include "data/hr_directories.h"
#include "employees/staff/detail_list.h"
#include "employees/staff/directories.h"

namespace tarvel::employees {

void spdolsh(Desk& desk, const Row& employee, bool editable)
{
    using namespace dolsh;
    // The pick sits on the position's name but fills the code as well, ndol from nn and dol from
    // nam, so a choice keeps the two in step. Five printed columns go with four shifts, one fewer,
    // so a printed column added or dropped means changing both lists.
    const DetailList positions{
        .name = "spdolsh",
        .title = "Должности сотрудника",
        .detail = &detail,
        .columns = {Column{detail.nn1, "№пп"}.wide(5), Column{ndol, "Код должности"}.wide(12),
                    Column{dol, "Должность"}.wide(40).pickedBy(spdoll1(desk, {{ndol, spdoll::nn}, {dol, spdoll::nam}}),
                                                               Gesture::Click),
                    Column{dnaz, "Дата назначения"}, Column{npri, "№ приказа"}.wide(12)},
        .logSubject = "должности сотрудника ",
        .legend = "Поля с заполнением\nиз справочника",
        .print = DetailPrint{.heading = "Сведения о должностях сотрудника: ",
                             .columns = {{"№пп", printedText(detail.nn1), 20},
                                         {"Код должности", printedText(ndol), 50},
                                         {"Должность", printedText(dol), 240},
                                         {"Дата назначения", printedText(dnaz), 60},
                                         {"Номер приказа", printedText(npri), 80}},
                             .shifts = {-600, -400, 400, 600},
                             .storedAs = "dolsh.doc"},
    };
    showDetailList(desk, positions, employee, editable);
}

} // namespace tarvel::employees
