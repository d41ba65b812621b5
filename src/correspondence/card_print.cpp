#include "correspondence/card_print.h"

namespace tarvel::correspondence {

Items cardPrintControls(Desk&, Kind, const std::function<Row()>&, bool)
{
    return {};
}

} // namespace tarvel::correspondence
