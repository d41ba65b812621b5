#pragma once

#include "screens/desk.h"
#include "store/selection.h"
#include "ui/layout.h"

namespace tarvel::contracts {

enum class DetailsOf { Journal, Card };

/// The buttons that open the current contract's child screens. When the settings ask for it, each shows how many
/// rows it has behind it.
Item detailButtons(Desk& desk, Selection& contracts, DetailsOf screen);

} // namespace tarvel::contracts
