#pragma once

#include "screens/desk.h"

namespace tarvel::offers {

/// The offers journal, with the rights that it is opened with: the user's, or none for the read-only entry.
void ofvx(Desk& desk, const Access& access);

} // namespace tarvel::offers
