/*
 * Offers the journal's own rows, order and columns as a read-only directory to choose from, where
 * a search looks in both the counterparty and the subject.
 */
#include "screens/picker.h"
#include "data/pretrial_claims.h"
#include "pretrial/columns.h"
#include "pretrial/pretrial.h"
#include "pretrial/rules/claims.h"

namespace tarvel::pretrial {

std::optional<Row> pickClaim(Desk& desk, const QString& name)
{
    using namespace preten;
    const Directory claims{
        .name = name,
        .title = "Журнал претензий",
        .rows = visibleClaims(desk),
        .columns = claimColumns(),
        .search = anyContains({kontr, predm}),
        .access = Access::readOnly(),
    };
    return pick(desk, claims);
}

} // namespace tarvel::pretrial
