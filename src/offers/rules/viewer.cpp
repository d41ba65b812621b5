/*
 * Looks offers up by exact number and by the beginning of the organisation number, so "12" also
 * takes in organisation "123".
 */
#include "offers/rules/viewer.h"

#include "data/oferta.h"

namespace tarvel::offers {

Query offersNumbered(const Workstation& ws, int number, const QString& organisation)
{
    using namespace kpvx;
    return ws.visibleRows(visibility)
        .where(nom == number && beginsExactlyWith(trimmed(nfil), organisation.trimmed()))
        .orderedBy(nom);
}

} // namespace tarvel::offers
