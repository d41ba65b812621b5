#include "correspondence/mail.h"

namespace tarvel::correspondence {

Item partyMailButtons(Desk&, Kind, Party, const std::function<Row()>&)
{
    return {};
}

} // namespace tarvel::correspondence
