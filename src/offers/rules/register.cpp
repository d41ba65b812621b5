/*
 * Gives the journal its base query, pairs the direction code with its word, and creates offers,
 * either new or copied. Creation runs through the selection, so the row handed back is the
 * selection's current one.
 */
#include "offers/rules/register.h"

#include "data/oferta.h"

namespace tarvel::offers {

using namespace kpvx;

Query visibleOffers(const Workstation& ws)
{
    return ws.visibleRows(visibility).where(!kll).orderedBy(nom);
}

QString directionWord(int nvxish)
{
    return nvxish == incoming ? "входящее" : "исходящее";
}

Values direction(int nvxish)
{
    // The parameter hides the field of the same name, hence the qualified kpvx::nvxish.
    return {{kpvx::nvxish, nvxish}, {vxish, directionWord(nvxish)}};
}

std::vector<FieldRef> copiedFields()
{
    return {kpvx::nvxish, vxish,  mestvhod, nvhod, nomish,  nnosit,  nosit,  nfi,     fi,      notprav, otprav, chs,
            npoluch,      poluch, tema,     text,  resol,   nresol,  ktores, nktores, notvet1, otvet1,  datot1, notvet2,
            otvet2,       datot2, fdok,     nfdok, mestoor, klasdog, kdog,   vid,     nvid,    dkontr,  kontr};
}

Row addOffer(Workstation& ws, Selection& offers, const std::optional<Row>& model)
{
    offers.appendBy([&] {
        Values values{{nom, ws.db.numbers().next(lastn9)},
                      {user1, ws.user.usid},
                      {levv, ws.user.lev},
                      {nfil, ws.settings.upravl}};
        // Without a model neither date nor direction is set here. An empty model row gives today's
        // date and the incoming direction; a filled one gives today's date and its copied fields.
        if (model)
            values =
                values + (*model ? model->values(copiedFields()) : direction(incoming)) + Values{{dat, ws.today()}};
        return ws.db.insert(table, values + ws.creatorStamp(visibility));
    });
    return offers.current();
}

} // namespace tarvel::offers
