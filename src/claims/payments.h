#pragma once

#include "screens/desk.h"

namespace tarvel::claims {

/// "Выплаты": what accounting has paid on the current claim, editable or read-only (`ysk2p`). After the editable list
/// the claim's `sumbuh` is their total; the read-only one changes nothing.
void ysk2(Desk& desk, Selection& claims, bool readOnly);
/// "Оплаты госпошлины": the state duty paid on the current claim, whose total goes into `gosp`, where the user may
/// change the claim.
void ysk5(Desk& desk, Selection& claims);

} // namespace tarvel::claims
