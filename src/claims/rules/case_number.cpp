#include "claims/rules/case_number.h"

#include "data/claims.h"
#include "data/hearings.h"
#include "store/waiting.h"

namespace tarvel::claims {

void carryCaseNumber(Store& db, const Row& claim, const QString& caseNumber)
{
    const int number = claim[ysk::nndop];
    if (number == 0)
        return;
    // A write from its first look, since only the hearings tell whether they hold the number already; where they
    // all do, nothing is written.
    const AskedWrite carrying;
    const QString carried = caseNumber.trimmed();
    const Query other = rowsWith(yskras::nomisk, number).where(yskras::ndel != carried);
    if (db.exists(other))
        db.updateAll(other, {{yskras::ndel, carried}});
}

} // namespace tarvel::claims
