#pragma once

#include "screens/desk.h"

// The screens of a court, which its directory, its card and the court picker open.
namespace tarvel::claims {

/// The court card over the rows of the screen that opens it, which it steps through.
void vvsud(Desk& desk, Selection& courts);
/// The court's judges, staff and territory. `editable` is for the court shown.
void dlssudyi(Desk& desk, const Row& court, bool editable);
void dlssud(Desk& desk, const Row& court, bool editable);
void dlspod(Desk& desk, const Row& court, bool editable);

} // namespace tarvel::claims
