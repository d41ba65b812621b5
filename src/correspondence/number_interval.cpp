/*
 * Builds a search that asks for a year and two numbers in a dialog and turns them into a filter
 * through numbersWithin.
 */
#include "correspondence/number_interval.h"

namespace tarvel::correspondence {

SearchMode numberInterval(const Workstation& ws, const Expr<QString>& number, const Expr<Date>& date,
                          const Numbering& numbering)
{
    // Cancelling gives no filter at all. The workstation is held by reference and must outlive the
    // search mode.
    return SearchMode::asking("Интервал номеров", [&ws, number, date, numbering]() -> std::optional<Filter> {
        Dialog dialog("vvsnom", "Интервал номеров");
        Editor& from = input("с номера", 0);
        Editor& to = input("по номер", 0);
        Editor& year = input("за год", ws.today().year());
        dialog.setContent(HBox{from, to, year}, {dialog.acceptButton("Найти"), dialog.closeButton("Отмена")});
        if (!dialog.run())
            return std::nullopt;
        return numbersWithin(number, date, numbering, year.get<int>(), from.get<int>(), to.get<int>());
    });
}

} // namespace tarvel::correspondence
