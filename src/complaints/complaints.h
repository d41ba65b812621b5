#pragma once

#include "screens/desk.h"

/// The register of complaints.
namespace tarvel::complaints {

// The entries of "Жалобы": the usual one and the read-only one.
void provv(Desk& desk);
void provvp(Desk& desk);

} // namespace tarvel::complaints
