/*
 * Lookup screens over small tables: two give back a pick that copies values of the chosen row into
 * the row being edited, and the third opens the holiday dates, for changing only where the caller
 * allows it.
 */
#include "employees/vacations/vacation_directories.h"

#include "data/hr.h"
#include "data/hr_card.h"
#include "data/hr_vacations.h"
#include "screens/picker.h"

namespace tarvel::employees {

Pick vidott(Desk& desk, const Field<QString>& kind, const Field<bool>& unpaid)
{
    const Directory kinds{
        .name = "vidott",
        .title = "Справочник видов отпусков",
        .rows = from(vidot::table).orderedBy(vidot::nam),
        .columns = {Column{vidot::nam, "Вид отпуска"}.wide(36), Column{vidot::neop, "Без оплаты"}.wide(9)},
        .search = anyContains({vidot::nam})};
    // Both values come from one directory row, so the kind and its unpaid flag cannot be picked
    // apart.
    return picking(desk, kinds, {{kind, vidot::nam}, {unpaid, vidot::neop}});
}

Pick spdop2(Desk& desk)
{
    const Directory regimes{
        .name = "spdop2",
        .title = "Справочник режимов труда",
        .rows = from(dop2::table).orderedBy(dop2::nam),
        .columns = {Column{dop2::nam, "Режим труда"}.wide(36), Column{dop2::dney, "Дней отпуска в году"}.wide(8)},
        .search = anyContains({dop2::nam})};
    // Only the name is stored: yearlyLeaveDays looks the days up by it, and a name no longer found
    // there counts as 28.
    return picking(desk, regimes, {{sotr::reshim, dop2::nam}});
}

void holidayCalendar(Desk& desk, bool editable)
{
    browse(desk, {.name = "rasp",
                  .title = "Праздничные дни",
                  .rows = from(rasp::table).orderedBy(rasp::prdat),
                  .columns = {Column{rasp::prdat, "Праздничный день"}},
                  .access = Access::editableIf(editable)});
}

} // namespace tarvel::employees
