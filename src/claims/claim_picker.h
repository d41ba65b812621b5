#pragma once

#include "screens/desk.h"
#include "ui/pick.h"

namespace tarvel::claims {

/// The claims that the user may see, to pick the one that a hearing names: writes its number into the hearing and
/// fills the hearing from it.
Pick vibysk(Desk& desk);

} // namespace tarvel::claims
