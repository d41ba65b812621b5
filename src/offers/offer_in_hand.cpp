/*
 * Rereads the selection before looking at it, so that callers act on the stored offer.
 */
#include "offers/offer_in_hand.h"

#include "data/oferta.h"
#include "ui/messages.h"

namespace tarvel::offers {

std::optional<Row> offerInHand(Selection& offers)
{
    offers.reread();
    const Row offer = offers.current();
    // A selection without a current offer gives number 0.
    if (offer[kpvx::nom] == 0) {
        notice("Выберите Оферту!");
        return std::nullopt;
    }
    return offer;
}

} // namespace tarvel::offers
