/*
 * Lists the authorities handed to the sporg table as its first rows.
 */
#include "data/fines.h"

namespace tarvel {

std::vector<Values> sporg::firstRows()
{
    return {{{norg, "1"}, {org, "Налоговая инспекция"}}, {{norg, "2"}, {org, "Трудовая инспекция"}}};
}

} // namespace tarvel
