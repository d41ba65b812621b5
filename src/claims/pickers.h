#pragma once

#include "screens/picker.h"

// The directories that a claim's fields are picked from. Each writes the chosen row into the current row of the
// selection that it is handed: a claim, or a hearing for `ispoln99slu`.

namespace tarvel::claims {

Pick spistez(Desk& desk); // plaintiffs: ysk.nistez, ysk.istez
Pick spotvet(Desk& desk); // defendants: ysk.notvet, ysk.otvet
Pick spyskstat(Desk& desk); // case statuses: ysk.status; the only screen that keeps them
Pick spisk4(Desk& desk); // kinds of claim: ysk.vid
Pick spval4(Desk& desk); // currencies: ysk.val
Pick spruffy(Desk& desk); // branch: ysk.nfil, ysk.fil
Pick sppristav(Desk& desk); // bailiff: ysk.koper, ysk.tekoper, and their service into ysk.ssp
Pick ispoln99(Desk& desk); // executor: ysk.ispoln, as "name (department)"
Pick ispoln99slu(Desk& desk); // executor of a hearing: yskras.ispol, the same way
/// A pre-trial claim into ysk.otsut, for a user who may open the pre-trial claims; anybody else is told so.
Pick spprett(Desk& desk);

} // namespace tarvel::claims
