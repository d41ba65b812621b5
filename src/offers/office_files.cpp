#include "offers/files.h"
#include "offers/mail.h"

#include "core/text.h"
#include "data/oferta.h"
#include "screens/office_files.h"
#include "ui/messages.h"

namespace tarvel::offers {

void showOfficeFiles(Desk& desk, Selection& offers)
{
    offers.reread();
    const Row offer = offers.current();
    const int number = offer[kpvx::nom];
    if (number == 0)
        return notice("Выберите Оферту!");
    ChildList files = officeFiles(offerFiles, number, Access::editableIf(offers.mayEdit(offer)));
    files.name = desk.settings.chear ? "ao1ifa" : "ao1";
    files.title = "Файлы Office оферты № " + digits(number);
    showChildList(desk, files);
}

} // namespace tarvel::offers
