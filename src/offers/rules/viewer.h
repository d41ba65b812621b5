#pragma once

#include "workstation/workstation.h"

namespace tarvel::offers {

/// The offers of that number, among those that the user may see, whose trimmed organisation number begins with
/// `organisation`: an empty one matches every organisation.
Query offersNumbered(const Workstation& ws, int number, const QString& organisation);

} // namespace tarvel::offers
