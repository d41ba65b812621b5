#pragma once

#include "correspondence/rules/numbering.h"

namespace tarvel::correspondence {

/// On control, and the control date has come; an empty control date has always come.
bool isOverdue(const Row& document, const Field<bool>& control, const Field<Date>& controlDate, Date today);

} // namespace tarvel::correspondence
