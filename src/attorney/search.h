#pragma once

#include "screens/search.h"

// The journal's ways of finding powers of attorney. Each replaces the filter before it.
namespace tarvel::attorney {

/// "Показать по филиалу", with its count and "Не возвращенные".
Item branchChoice(RecordList& list);
/// "Юр/Бух".
Editor& typeChoice(RecordList& list);
/// "Поиск по".
Item fieldSearch(RecordList& list);
/// The extended search.
std::optional<Filter> rppkom();

} // namespace tarvel::attorney
