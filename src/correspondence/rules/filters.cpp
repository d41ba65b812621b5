#include "correspondence/rules/filters.h"

namespace tarvel::correspondence {

Filter numberInterval(const Store& db, const Query& rows, const Field<Date>& date, const Field<QString>& number,
                      const Numbering& numbering, int year, int from, int to)
{
    // The counter part is read as the numbering says, which SQL cannot: the rows are found once, by their ids.
    std::vector<RowId> found;
    for (const Row& document : db.rows(rows.where(inYear(date, year)))) {
        const int counter = counterPart(document[number], numbering);
        if (counter >= from && counter <= to)
            found.push_back(document.id());
    }
    return hasIdInSet(date.table(), IdSet(std::move(found)));
}

bool isOverdue(const Row& document, const Field<bool>& control, const Field<Date>& controlDate, Date today)
{
    return document[control] && document[controlDate] <= today;
}

} // namespace tarvel::correspondence
