#include "correspondence/directories.h"

namespace tarvel::correspondence {

Pick documentNames(Desk&, Kind)
{
    return {};
}

Pick summaries(Desk&, Kind)
{
    return {};
}

Pick resolutions(Desk&)
{
    return {};
}

} // namespace tarvel::correspondence
