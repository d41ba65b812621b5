#pragma once

#include "screens/desk.h"

namespace tarvel::fines {

/// Writes the authority, or the kind of offence, chosen from its directory into the current fine.
Pick authorityPick(Desk& desk);
Pick kindPick(Desk& desk);

} // namespace tarvel::fines
