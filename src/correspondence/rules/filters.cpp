/*
 * Tests a row already read; registeredWithin puts the same rule into a query.
 */
#include "correspondence/rules/filters.h"

namespace tarvel::correspondence {

bool isOverdue(const Row& document, const Field<bool>& control, const Field<Date>& controlDate, Date today)
{
    return document[control] && document[controlDate] <= today;
}

} // namespace tarvel::correspondence
