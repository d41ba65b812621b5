#include "correspondence/print.h"

namespace tarvel::correspondence {

Item printControls(RecordList&, Kind, const Numbering&)
{
    return {};
}

void otchetsi(Desk&) {}

void correspondenceCalendar(Desk&) {}

} // namespace tarvel::correspondence
