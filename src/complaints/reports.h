#pragma once

#include "screens/printing.h"

namespace tarvel::complaints {

/// The printed list of complaints, of the journal and of the reminder list alike.
ListLayout jourshal(const QString& title);

} // namespace tarvel::complaints
