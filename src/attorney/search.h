#pragma once

#include "screens/search.h"

// The journal's ways of finding powers of attorney. Each replaces the filter before it.
namespace tarvel::attorney {

/// "Показать по филиалу", with its count and "Не возвращенные".
Item branchChoice(RecordList& list);
/// Applies the filters that a choice asks for, with `count` showing how many rows the last one finds: also once a busy
/// file that kept it from being read is free, and the list has read it.
std::function<void(const Filter&)> countingFilter(RecordList& list, Editor& count, const FilterSource& by = {});
/// "Юр/Бух".
Editor& typeChoice(RecordList& list);
/// "Поиск по".
Item fieldSearch(RecordList& list);
/// The extended search.
std::optional<Filter> rppkom();

} // namespace tarvel::attorney
