#include "claims/rules/enforcement.h"

#include "data/claim_status.h"
#include "data/claims.h"
#include "store/waiting.h"

namespace tarvel::claims {

Query statusRowsOf(int claim)
{
    return rowsWith(ysk1::nnnn, claim).orderedBy(ysk1::datdel);
}

Query enforcementOf(const Workstation& ws, int claim)
{
    return ws.visibleRows(yskispol::visibility).where(yskispol::nn == claim).orderedBy(yskispol::nn1);
}

namespace {

/// What every enforcement row takes from its claim.
Values basicEnforcement(Workstation& ws, const Row& claim)
{
    using namespace yskispol;
    return {{nn, claim[ysk::nn]},
            {nn1, ws.db.numbers().next(lnnispol)},
            {namvsis, claim[ysk::istez]},
            {namdol, claim[ysk::otvet]},
            {sumdol, claim[ysk::ressum]}};
}

} // namespace

Values newEnforcement(Workstation& ws, const Row& claim)
{
    using namespace yskispol;
    return basicEnforcement(ws, claim) + Values{{nndop, claim[ysk::nndop]}, {namsp, claim.text(ysk::ssp).trimmed()}}
           + ws.creatorStamp(visibility);
}

void registerWrit(Workstation& ws, const Row& claim)
{
    const QString writ = claim.text(ysk::nomlist).trimmed();
    if (writ.isEmpty())
        return;
    // A write from its first look, since whether the writ is registered is known only once read; one registered as it
    // is named is left as it stands.
    const AskedWrite registering;
    // Every row of the claim counts, whoever may see it, so that a writ is never registered twice.
    const Query ofWrit = rowsWith(yskispol::nn, claim[ysk::nn]).where(trimmed(yskispol::nomlist) == writ);
    if (const Row known = ws.db.first(ofWrit); known && known[yskispol::nomlist] == writ)
        return;
    ws.db.transaction([&] {
        const Row known = ws.db.first(ofWrit);
        if (known)
            ws.db.update(known.id(), {{yskispol::nomlist, writ}});
        else
            ws.db.insert(yskispol::table, (ws.isRelease28() ? basicEnforcement(ws, claim) : newEnforcement(ws, claim))
                                              + Values{{yskispol::nomlist, writ}});
    });
}

QString statusLogText(const Workstation& ws, const Row& claim)
{
    return "состояние дела иска рег. №" + claim.text(ws.isRelease28() ? ysk::nn : ysk::nndop).trimmed();
}

QString bailiffText(const Row& claim)
{
    return claim.text(ysk::koper).trimmed() + ", " + claim.text(ysk::tekoper).trimmed();
}

} // namespace tarvel::claims
