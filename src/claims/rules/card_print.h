#pragma once

#include "core/release.h"
#include "office/labelled_lines.h"
#include "paper/report.h"
#include "store/row.h"

namespace tarvel::claims {

// One claim's card, on paper and as an office document. Both read the claim's own fields, so a caller that wants the
// instance rows in them puts those in first.

Report karysk(const Row& claim, Release release);
office::LabelledLines cardLines(const Row& claim, office::Suite suite, Release release);

/// An amount as the card document writes it: "1500,05", with no blanks between the thousands.
QString cardAmount(Money amount);

} // namespace tarvel::claims
