#include "pretrial/rules/claims.h"

#include "data/pretrial_claims.h"

namespace tarvel::pretrial {

using namespace preten;

Query visibleClaims(const Workstation& ws)
{
    return ws.visibleRows(visibility).orderedBy(npret);
}

Filter overdue(Date today)
{
    return !zakr && !isEmpty(srok) && srok < today;
}

bool isOverdue(const Row& claim, Date today)
{
    return !claim[zakr] && !claim[srok].isEmpty() && claim[srok] < today;
}

Row addClaim(Workstation& ws, Selection& claims, const Row& model)
{
    claims.appendBy([&] {
        // What the claim is about is copied; its outcome and its pages are its own.
        const Values matter = model.values({nkon, kontr, predm, summa, srok, nisp, isp});
        const Values own{{npret, ws.db.numbers().next(lnpret)}, {datpr, ws.today()}};
        return ws.db.insert(table, matter + own + ws.creatorStamp(visibility));
    });
    return claims.current();
}

} // namespace tarvel::pretrial
