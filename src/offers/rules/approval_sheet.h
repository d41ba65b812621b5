#pragma once

#include "paper/report.h"
#include "store/store.h"

namespace tarvel::offers {

/// "listkp": the approval sheet of one offer, its lines in the order in which they were added. The offer is read as
/// it stands, since its card may be open beside the sheet.
Report listkp(const Store& db, int offer);

} // namespace tarvel::offers
