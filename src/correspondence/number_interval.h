#pragma once

#include "correspondence/rules/numbering.h"
#include "screens/search.h"

namespace tarvel::correspondence {

/// "Интервал номеров": the documents of a year whose numbers count from one value to another, whatever their prefix.
/// The year is the present one at first.
SearchMode numberInterval(const Workstation& ws, const Expr<QString>& number, const Expr<Date>& date,
                          const Numbering& numbering);

} // namespace tarvel::correspondence
