#pragma once

#include "office/labelled_lines.h"
#include "paper/report.h"
#include "store/row.h"

namespace tarvel::complaints {

// One complaint's card, on paper and as an office document.

Report karshal(const Row& complaint);
office::LabelledLines cardLines(const Row& complaint, office::Suite suite);

} // namespace tarvel::complaints
