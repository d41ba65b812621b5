#pragma once

#include "screens/desk.h"

namespace tarvel::claims {

/// Who opens the accounting's payments. After the journal's "Выплаты" the claim's `sumbuh` is their total whichever
/// list showed them, so that a total copied with a claim gives way to its own payments; after the card's, only where
/// the card may change the claim.
enum class PaymentsFrom { Journal, Card };

/// "Выплаты": what accounting has paid on the current claim, editable or read-only (`ysk2p`).
void ysk2(Desk& desk, Selection& claims, bool readOnly, PaymentsFrom from);
/// "Оплаты госпошлины": the state duty paid on the current claim, whose total goes into `gosp`, where the user may
/// change the claim.
void ysk5(Desk& desk, Selection& claims);

} // namespace tarvel::claims
