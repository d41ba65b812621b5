#include "claims/rules/register.h"

#include "data/claims.h"

namespace tarvel::claims {

Query visibleClaims(const Workstation& ws)
{
    return ws.visibleRows(ysk::visibility).orderedBy(ysk::nndop);
}

std::vector<FieldRef> copiedFields()
{
    using namespace ysk;
    return {nomeru, vid,     shab,   status,  nakontr, datkon,  arbobsh,  narbobsh, region,  nregion, fil,
            istez,  nistez,  otvet,  notvet,  treti,   sodtreb, sumos,    sumpen,   summa,   val,     pochta,
            gosp,   naimsud, ndel,   fiotels, datvslu, ispoln,  mestomat, otsut,    datresh, sodresh, udot,
            udot1,  ressum,  sumbuh, apel,    datapel, msapel,  resapel,  kass,     datkass, mskass,  reskass,
            nadz,   datnadz, msnadz, resnadz, zav,     isppr,   nomlist,  daper,    koper,   tekoper};
}

Row addClaim(Workstation& ws, Selection& claims, Date registered, const Row& model)
{
    claims.appendBy([&] {
        const Values own{{ysk::nn, ws.db.nextNumber(lastn5)},
                         {ysk::nndop, ws.db.nextNumber(lastn51)},
                         {ysk::datareg, registered},
                         {ysk::datvnes, ws.today()}};
        return ws.db.insert(ysk::table, model.values(copiedFields()) + own + ws.creatorStamp(ysk::visibility));
    });
    return claims.current();
}

} // namespace tarvel::claims
