#pragma once

#include "office/labelled_lines.h"
#include "paper/report.h"
#include "store/row.h"

namespace tarvel::offers {

// One offer's card, on paper and as an office document.

Report karof(const Row& offer);
/// The same lines for either office program; the open suite's is kept as `ofkar.doc`.
office::LabelledLines cardLines(const Row& offer);

} // namespace tarvel::offers
