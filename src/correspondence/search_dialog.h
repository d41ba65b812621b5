#pragma once

#include "correspondence/page.h"

namespace tarvel::correspondence {

/// The page's search dialog, "ПОИСК ПО ВХОДЯЩИМ" and its twins: the entries of "Поиск по", with the boxes that
/// the chosen one needs. Nothing when the user closes it, or an asking entry is cancelled.
std::optional<Filter> askSearch(Desk& desk, const PageTexts& texts, const std::vector<DocumentSearch>& entries,
                                const std::function<Filter(int year, int from, int to)>& numbers);

} // namespace tarvel::correspondence
