#pragma once

#include "screens/printing.h"

namespace tarvel::offers {

/// The printed list of the offers that the journal shows.
ListLayout jourof();

} // namespace tarvel::offers
