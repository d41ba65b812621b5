#pragma once

#include "correspondence/rules/numbering.h"

namespace tarvel::correspondence {

/// The documents of `rows` registered in `year` whose number's counter part lies from `from` to `to`. A number whose
/// counter part cannot be read counts as 0.
Filter numberInterval(const Store& db, const Query& rows, const Field<Date>& date, const Field<QString>& number,
                      const Numbering& numbering, int year, int from, int to);

/// On control, and the control date has come; an empty control date has always come.
bool isOverdue(const Row& document, const Field<bool>& control, const Field<Date>& controlDate, Date today);

} // namespace tarvel::correspondence
