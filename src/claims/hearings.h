#pragma once

#include "claims/rules/hearings.h"
#include "screens/desk.h"

namespace tarvel::claims {

/// "Расписание слушаний в судах": the periods of the schedule and the hearings in them. Read-only for `slp`.
void ysksl(Desk& desk, bool readOnly);
/// The card's "Слушания": the claim's hearings, to which one can be added in a period that the user chooses.
void yskslush(Desk& desk, const Row& claim, bool readOnly = false);

/// "Расписание судебных слушаний": the hearings of one period in a plain list.
void yskslras(Desk& desk, const Row& period);
/// "Иски": the claim of a hearing, as a wide row of its columns.
void yskpok(Desk& desk, int claimNumber);

} // namespace tarvel::claims
