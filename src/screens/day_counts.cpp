/*
 * Finds runs of two date columns and a day-count column, and hooks the dates so that changing
 * either one writes the count to the current row. `dayCountsOf` recognises the periods by column
 * kind, position and header, and `countingDays` attaches the hook to their date columns.
 */
#include "screens/day_counts.h"

#include "store/selection.h"

#include <QRegularExpression>

namespace tarvel {

namespace {

bool isDate(const Column& column)
{
    return column.field && column.kind() == Kind::Day;
}

bool speaksOfDays(const QString& header)
{
    // Without the Unicode option `\w` would not match Cyrillic letters. Only the start of a word
    // counts: "Кол-во дней" qualifies, while "Последний" has the same letters inside and does not.
    static const QRegularExpression word("\\w+", QRegularExpression::UseUnicodePropertiesOption);
    for (auto words = word.globalMatch(header.toLower()); words.hasNext();)
        if (words.next().captured().startsWith("дн"))
            return true;
    return false;
}

bool isDayCount(const Column& column)
{
    return column.field && column.kind() == Kind::Number && speaksOfDays(column.header) && !column.afterChange
           && !column.afterDone;
}

/// The days from the first to the last, both counted, and none where the last comes first; nothing until both are
/// set, so that a date cleared leaves the count.
std::optional<int> inclusiveDays(const Date& first, const Date& last)
{
    if (first.isEmpty() || last.isEmpty())
        return std::nullopt;
    // Adding one counts both ends: the 1st to the 5th gives 5, and a single day gives 1.
    return last < first ? 0 : last - first + 1;
}

Pick counting(const DayCount& period, Pick before)
{
    return [period, before = std::move(before)](Selection& rows) {
        // The column's own hook goes first and the row is read after it, so the count sees what
        // that hook changed.
        if (before)
            before(rows);
        const Row row = rows.current();
        if (const auto days =
                inclusiveDays(fromValue<Date>(row.value(*period.first)), fromValue<Date>(row.value(*period.last))))
            rows.write({{period.days, toValue(*days)}});
    };
}

} // namespace

std::vector<DayCount> dayCountsOf(const Columns& columns)
{
    std::vector<DayCount> periods;
    // Starts at the third column, as each candidate count looks two columns back; shorter lists
    // yield no periods.
    for (size_t at = 2; at < columns.size(); ++at)
        if (isDate(columns[at - 2]) && isDate(columns[at - 1]) && isDayCount(columns[at]))
            periods.push_back({columns[at - 2].field, columns[at - 1].field, columns[at].field});
    return periods;
}

Columns countingDays(Columns columns)
{
    for (const DayCount& period : dayCountsOf(columns)) {
        for (Column& column : columns)
            if (column.field == period.first || column.field == period.last)
                column.afterChange = counting(period, std::move(column.afterChange));
    }
    return columns;
}

} // namespace tarvel
