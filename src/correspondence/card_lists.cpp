#include "correspondence/card_lists.h"

namespace tarvel::correspondence {

Item documentFilesButton(Desk&, Kind, Selection&, bool)
{
    return {};
}

Item recipientsButton(Desk&, Selection&, bool)
{
    return {};
}

} // namespace tarvel::correspondence
