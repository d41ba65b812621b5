#pragma once

#include "screens/desk.h"

namespace tarvel::claims {

/// "Карточка Иска" over the journal's rows: modal, stepping within `claims` and wrapping at the ends, and leaving
/// `claims` on the claim shown last. For a user who may only read, `readOnly`, every claim but `created`, the one that
/// new or copy has just made, is shown read-only. Opened from a hearing, `fromHearing`, it shows that claim alone.
void yskkar(Desk& desk, Selection& claims, bool readOnly, RowId created = {}, bool fromHearing = false);

} // namespace tarvel::claims
