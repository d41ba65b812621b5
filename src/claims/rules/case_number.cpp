#include "claims/rules/case_number.h"

#include "data/claims.h"
#include "data/hearings.h"

namespace tarvel::claims {

void carryCaseNumber(Store& db, const Row& claim, const QString& caseNumber)
{
    const int number = claim[ysk::nndop];
    if (number != 0)
        db.updateAll(rowsWith(yskras::nomisk, number), {{yskras::ndel, caseNumber.trimmed()}});
}

} // namespace tarvel::claims
