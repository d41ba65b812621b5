#pragma once

#include "paper/report.h"

namespace tarvel {

enum class Destination { Preview, Printer };

/// Shows the preview, which is named after the layout, and waits until it is closed; or prints after the printer
/// dialog, which is named "printer".
void printReport(Report report, Destination destination);

} // namespace tarvel
