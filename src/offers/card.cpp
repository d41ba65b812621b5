#include "offers/card.h"

#include "offers/offers.h"
#include "ui/messages.h"

namespace tarvel::offers {

void vvodof(Desk&, Selection&, CardKind)
{
    notice("Раздел пока недоступен");
}

void showOffer(Desk&, RowId)
{
    notice("Раздел пока недоступен");
}

} // namespace tarvel::offers
