#pragma once

#include "store/query.h"

#include <optional>

namespace tarvel {

/// Rows not deleted whose text, without the blanks around it, is one of `texts` in any case, and some more: those whose
/// text begins with a blank. Only the key's index is read to find them, so a few texts cost a few look-ups.
Filter mayBeAnyOf(const SortKey& key, const QStringList& texts);

/// `contains(text) || occursIn(text)` on the key's text, read from the key alone: an index that holds the key serves
/// it without a look into the table.
Filter containsOrOccursIn(const SortKey& key, const QString& text);

/// Where the text of `occursIn` has grown from `before` to `after`, which begins with it: the rows that the longer one
/// may find and the shorter did not, by `mayBeAnyOf`. Nothing where that would be too many texts to look up, such as
/// after a long paste.
std::optional<Filter> occurringOnlyInGrown(const SortKey& key, const QString& before, const QString& after);

} // namespace tarvel
