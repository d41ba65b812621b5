#pragma once

#include "screens/desk.h"

namespace tarvel {

/// Edits who, besides its creator, may see the current record of a register.
void accessList(Desk& desk, const QString& name, Selection& record, const Visibility& visibility);

} // namespace tarvel
