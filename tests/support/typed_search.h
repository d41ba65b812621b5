#pragma once

#include "store/key_lookup.h"
#include "store/selection.h"

namespace tarvel {

/// Types the texts one after another into a search of the text field, which narrows among the rows shown by their
/// keys as the contracts' text search does, and returns the ids found last.
inline RowIds typedSearch(Selection& rows, const Field<QString>& field, const QStringList& typed)
{
    const SortKey& key = *field.table().sortKeyOf(field);
    QString before;
    for (const QString& text : typed) {
        const Filter found = contains(field, text) || occursIn(field, text);
        const std::optional<Filter> more = before.isEmpty() ? std::nullopt : occurringOnlyInGrown(key, before, text);
        if (more)
            rows.narrow(found, {.besides = *more, .amongShown = containsOrOccursIn(key, text)});
        else
            rows.show(found);
        before = text;
    }
    RowIds ids;
    for (int index = 0; index < rows.size(); ++index)
        ids.push_back(rows.idAt(index));
    return ids;
}

} // namespace tarvel
