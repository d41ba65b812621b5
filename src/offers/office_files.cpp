/*
 * Shows the office files of the offer in hand, as a child list tied to its number, and stops early
 * when there is no offer.
 */
#include "offers/files.h"
#include "offers/mail.h"

#include "core/text.h"
#include "data/oferta.h"
#include "offers/offer_in_hand.h"
#include "screens/office_files.h"

namespace tarvel::offers {

void showOfficeFiles(Desk& desk, Selection& offers)
{
    const std::optional<Row> inHand = offerInHand(offers);
    if (!inHand)
        return;
    const Row& offer = *inHand;
    const int number = offer[kpvx::nom];
    // Editing is decided for this very offer, not for the selection as a whole.
    ChildList files = officeFiles(offerFiles, number, Access::editableIf(offers.mayEdit(offer)));
    files.name = desk.settings.chear ? "ao1ifa" : "ao1";
    files.title = "Файлы Office оферты № " + digits(number);
    showChildList(desk, files);
}

} // namespace tarvel::offers
