#include "employees/forms/rules/reports.h"

#include "core/text.h"
#include "data/hr_details.h"
#include "data/hr_orders.h"

namespace tarvel::employees {

// The orders journal and the contracts keep the organisation's number as text, the personnel file as a number.

Query branchOrders(const Workstation& ws)
{
    return from(prikj::table)
        .where(sameName(prikj::nfill, digits(ws.settings.basaooo)))
        .orderedBy(Order(prikj::datt).then(prikj::nn));
}

Query branchContracts(const Workstation& ws)
{
    return from(trudog::table)
        .where(sameName(trudog::nfill, digits(ws.settings.basaooo)))
        .orderedBy(Order(trudog::datt).then(trudog::nn));
}

Query branchTransfers(const Workstation& ws, Date from, Date to)
{
    return tarvel::from(perev::table)
        .where(perev::detail.nfil == ws.settings.basaooo && within(perev::dperev, from, to))
        .orderedBy(Order(perev::dperev).then(perev::n0));
}

} // namespace tarvel::employees
