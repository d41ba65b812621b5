#pragma once

#include "workstation/workstation.h"

namespace tarvel::offers {

/// The offers that the user may see, without the hidden ones, in number order: the journal's base.
Query visibleOffers(const Workstation& ws);

/// "входящее" for an incoming offer, "исходящее" for an outgoing one.
QString directionWord(int nvxish);
/// The code and its word, which are always written together.
Values direction(int nvxish);

/// What a copy takes over from its offer: its text fields with their codes, but not its files, its approval sheet
/// executor or its access list.
std::vector<FieldRef> copiedFields();

/// Appends an offer with the next number and the creator's stamp, and makes it current. A copy also takes today's
/// date and the copied fields of `model`, or, where there is no offer to copy, an incoming direction.
Row addOffer(Workstation& ws, Selection& offers, const std::optional<Row>& model = std::nullopt);

} // namespace tarvel::offers
