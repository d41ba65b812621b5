#include "correspondence/details.h"

namespace tarvel::correspondence {

Items detailButtons(RecordList&, Kind, bool)
{
    return {};
}

} // namespace tarvel::correspondence
