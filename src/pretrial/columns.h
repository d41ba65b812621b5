#pragma once

#include "screens/desk.h"
#include "screens/printing.h"

namespace tarvel::pretrial {

/// What the journal's columns and the card's fields are filled from.
struct Pickers {
    Pick counterparty;
    Pick executor;
};
Pickers pickers(Desk& desk);

/// The journal's columns, which its print, its export and the reminder share. Without pickers they fill nothing.
Columns claimColumns(const Pickers& pickers = {});

/// The printed journal and the printed card.
ListLayout jourpret();
ListLayout karpret();

} // namespace tarvel::pretrial
