#pragma once

#include "screens/desk.h"

namespace tarvel::complaints {

/// The complaint card over the journal's rows, editable or read-only as the selection allows for each complaint that
/// it shows. Fills desk.links.vvshal0 and vvshalp0 (app/links.cpp).
void vvshal(Desk& desk, Selection& complaints);

/// "Файлы Office" of the selection's current complaint.
void showOfficeFiles(Desk& desk, Selection& complaints);

} // namespace tarvel::complaints
