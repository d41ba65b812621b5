#include "offers/journal.h"

#include "data/oferta.h"
#include "offers/offers.h"
#include "offers/rules/register.h"
#include "ui/messages.h"

namespace tarvel::offers {

void ofvx(Desk&, const Access&)
{
    notice("Раздел пока недоступен");
}

Listing journalListing(Desk& desk)
{
    return {"Коммерческие предложения", false, visibleOffers(desk), {}};
}

} // namespace tarvel::offers
