#pragma once

#include "screens/period.h"
#include "screens/record_list.h"

namespace tarvel::claims {

/// The journal's filters: the period, "Все записи", the three directory lists, "Поиск по" with its box and
/// "Расширенный поиск". Each replaces the filter in force.
Items claimFilters(RecordList& list, const PeriodBoxes& period);

/// "Расширенный поиск" of the claims: the texts are found as typed, letter case counting. Nothing when cancelled.
std::optional<Filter> superysk(const Workstation& ws);

} // namespace tarvel::claims
