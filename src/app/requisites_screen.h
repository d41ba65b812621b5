#pragma once

#include "screens/desk.h"

namespace tarvel::app {

/// The organisation's requisites. Leaving the screen carries them into the documents.
void rekv(Desk& desk);

} // namespace tarvel::app
