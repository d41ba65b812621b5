#pragma once

#include "ui/layout.h"

#include <functional>

namespace tarvel {
class Desk;
class Row;
} // namespace tarvel

namespace tarvel::employees {

/// "Полный отчет в OO Writer" or "Полный отчет в MS Word", as the chosen program is.
QString fullReportCaption(const Desk& desk);

/// The full report on the employee, read afresh, in the chosen program. Nothing of the caller's lists moves.
bool showFullReport(Desk& desk, const Row& employee);

/// The cards' button for it; `employee` gives the row shown.
Item fullReportButton(Desk& desk, std::function<Row()> employee);

} // namespace tarvel::employees
