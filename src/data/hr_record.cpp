/*
 * Composes the query over intsta, filtered by employee, with descending dat1.
 */
#include "data/hr_record.h"

namespace tarvel {

Query insa1(int employee)
{
    return from(intsta::table).where(intsta::nn == employee).orderedBy(Order(intsta::dat1).reversed());
}

} // namespace tarvel
