#pragma once

#include "screens/file_slot.h"
#include "screens/printing.h"
#include "screens/record_list.h"

// What the journal has in common with the older ones.
namespace tarvel::attorney {

inline const QString journalTitle = "Журнал доверенностей";

/// The fifteen columns, in the order in which `ordov` counts them.
Columns journalColumns(Desk& desk);
/// `foto1` or `foto2`.
FileField pictureField(const FileName& name);

ListLayout jourdov();

/// Asks for the date of a copy. It cannot be left without one.
Date vvnew(Date today);

} // namespace tarvel::attorney
