#pragma once

#include "workstation/workstation.h"

// A claim's case status and its enforcement proceedings.

namespace tarvel::claims {

/// The claim's case status rows, in the order the case was set down.
Query statusRowsOf(int claim);

/// The enforcement rows of the claim that the user may see.
Query enforcementOf(const Workstation& ws, int claim);

/// The first values of an enforcement row of the claim: its number from `lnnispol`, the parties, the bailiffs'
/// service, the amount awarded and its creator, who may then see it. Call it inside the row's transaction.
Values newEnforcement(Workstation& ws, const Row& claim);

/// Registers the claim's writ number as an enforcement row, unless a row of the claim has it already. A claim
/// without a writ number registers nothing. The look and the row are one write, so that two workstations cannot
/// register one writ twice. Release 2.8 gives the row only the claim's key, its number, the parties and the amount.
void registerWrit(Workstation& ws, const Row& claim);

/// What the case status screen logs on opening: "состояние дела иска рег. №12".
QString statusLogText(const Workstation& ws, const Row& claim);

/// The bailiff to whom the writ went, and the phone: "Сомова Е. П., 22-10-15".
QString bailiffText(const Row& claim);

} // namespace tarvel::claims
