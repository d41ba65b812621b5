#pragma once

#include "screens/printing.h"
#include "workstation/workstation.h"

namespace tarvel::claims {

/// The directory pickers of the journal's columns; the export and the print pick nothing.
struct Pickers {
    Pick courtType, region, plaintiff, defendant, court, executor, bailiff, status, currency;
};

/// The journal's 41 columns, in the order that `orisk` numbers them. `directory` tints the headers of the columns
/// filled from directories, whose pickers have not been given.
Columns claimColumns(const Workstation& ws, const Pickers& pickers = {}, const QColor& directory = {});

/// The journal as printed, in the order of registration.
ListLayout jourysk(const Workstation& ws);

} // namespace tarvel::claims
