/*
 * Makes callbacks that query a directory's rows at each call and turn them into drop-down entries,
 * standing either for a field's value or for the row's id. Both use `shownOf` for the text.
 */
#include "screens/directory_choice.h"

namespace tarvel {
namespace {

QString shownOf(const Row& row, const std::vector<FieldRef>& shown)
{
    QStringList parts;
    for (const AnyField& field : shown)
        parts += row.text(field);
    // Removed before joining, so an empty middle field leaves no doubled separator.
    parts.removeAll(QString());
    return parts.join("  ·  ");
}

} // namespace

std::function<Choices()> directoryChoice(const Store& db, Query rows, const AnyField& value,
                                         std::vector<FieldRef> shown)
{
    if (shown.empty())
        shown.emplace_back(value);
    // `db` and `value` are captured by reference and must outlive the callback; the query and
    // field list are its own.
    return [&db, rows = std::move(rows), &value, shown = std::move(shown)] {
        Choices choices;
        for (const Row& row : db.rows(rows))
            choices.emplace_back(shownOf(row, shown), 0).value = row.value(value);
        return choices;
    };
}

std::function<Choices()> directoryRowChoice(const Store& db, Query rows, std::vector<FieldRef> shown)
{
    return [&db, rows = std::move(rows), shown = std::move(shown)] {
        Choices choices;
        for (const Row& row : db.rows(rows))
            choices.emplace_back(shownOf(row, shown), int(row.id()));
        return choices;
    };
}

} // namespace tarvel
