#include "correspondence/searches.h"

namespace tarvel::correspondence {

std::optional<Filter> poiskvra(Desk&)
{
    return std::nullopt;
}

std::optional<Filter> poiskira(Desk&)
{
    return std::nullopt;
}

} // namespace tarvel::correspondence
