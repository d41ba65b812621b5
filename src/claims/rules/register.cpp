/*
 * Holds the basic rules of the claims register: which number identifies a claim, which claims are
 * listed and in what order, how one is added or copied, and when its control falls due. The choice
 * between `nn` and `nndop` is made in registrationNumber alone, and the other functions here ask
 * it.
 */
#include "claims/rules/register.h"

#include "data/claim_status.h"
#include "data/claims.h"

namespace tarvel::claims {

Query visibleClaims(const Workstation& ws)
{
    return ws.visibleRows(ysk::visibility).orderedBy(registrationNumber(ws));
}

const Field<int>& registrationNumber(const Workstation& ws)
{
    return ws.isRelease28() ? ysk::nn : ysk::nndop;
}

// The key, the registration number and the dates of registration and entry are absent on purpose:
// addClaim gives a copy its own.
std::vector<FieldRef> copiedFields()
{
    using namespace ysk;
    return {nomeru, vid,     shab,   status,  nakontr, datkon,  arbobsh,  narbobsh, region,  nregion, fil,
            istez,  nistez,  otvet,  notvet,  treti,   sodtreb, sumos,    sumpen,   summa,   val,     pochta,
            gosp,   naimsud, ndel,   fiotels, datvslu, ispoln,  mestomat, otsut,    datresh, sodresh, udot,
            udot1,  ressum,  sumbuh, apel,    datapel, msapel,  resapel,  kass,     datkass, mskass,  reskass,
            nadz,   datnadz, msnadz, resnadz, zav,     isppr,   nomlist,  daper,    koper,   tekoper};
}

namespace {

/// A copy's texts lose the blanks around them, except those that name a directory's entry as it stands.
Values copiedValues(const Row& model)
{
    Values values = model.values(copiedFields());
    for (auto& [field, value] : values) {
        const bool asItStands = field == &ysk::shab || field == &ysk::val || field == &ysk::status;
        // Values of other types, such as dates and amounts, fail the get_if and are copied
        // unchanged.
        if (const auto* text = std::get_if<QString>(&value); text && !asItStands)
            value = text->trimmed();
    }
    return values;
}

} // namespace

Row addClaim(Workstation& ws, Selection& claims, Date registered, const Row& model)
{
    claims.appendBy([&] {
        const Values own{{ysk::nn, ws.db.numbers().next(lastn5)},
                         {ysk::nndop, ws.db.numbers().next(lastn51)},
                         {ysk::datareg, registered},
                         {ysk::datvnes, ws.today()}};
        return ws.db.insert(ysk::table, copiedValues(model) + own + ws.creatorStamp(ysk::visibility));
    });
    return claims.current();
}

void removeCaseStatus(Store& db, const Row& claim)
{
    // With a key of 0 the condition would match status rows tied to no claim, so nothing is
    // removed.
    if (claim[ysk::nn])
        db.removeAll(from(ysk1::table).where(ysk1::nnnn == claim[ysk::nn]));
}

bool isDue(const Row& claim, Date today, int leadDays)
{
    const Date control = claim[ysk::datkon];
    // The comparison is strict: with control on the 20th and 5 lead days, the claim is due from
    // the 16th and not yet on the 15th. It stays due after the control date passes.
    return claim[ysk::nakontr] && !control.isEmpty() && control - leadDays < today;
}

} // namespace tarvel::claims
