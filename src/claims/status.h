#pragma once

#include "screens/desk.h"

namespace tarvel::claims {

/// "Состояние Дела" of the current claim: the days its case was set down for, and its enforcement. `readOnly` opens
/// the read-only form `ysk1p` whatever the selection allows.
void ysk1(Desk& desk, Selection& claims, bool readOnly);

/// "Исполнительное производство": the enforcement rows of the current claim. Its bailiffs' service is picked here.
void ysk3(Desk& desk, Selection& claims, bool readOnly);

} // namespace tarvel::claims
