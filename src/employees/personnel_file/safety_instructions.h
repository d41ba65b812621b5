#pragma once

#include "ui/layout.h"

namespace tarvel {
class Desk;
class Row;
} // namespace tarvel

namespace tarvel::employees {

/// The employee's two safety instructions side by side, each with its file in doks and its registration. In the
/// read-only form the files can only be opened, and the registries seen.
Item instructionFiles(Desk& desk, QObject& owner, const Row& employee, bool editable);

} // namespace tarvel::employees
