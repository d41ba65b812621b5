#pragma once

#include "workstation/workstation.h"

namespace tarvel::claims {

/// The claims that the user may see, in the journal's first order: by registration number.
Query visibleClaims(const Workstation& ws);

/// The number that users know a claim by: `nndop`, which release 2.8 did not have and showed the key in its place.
const Field<int>& registrationNumber(const Workstation& ws);

/// What a copy takes over from its claim.
std::vector<FieldRef> copiedFields();

/// Appends a claim registered on `registered`, with the content of `model` if there is one. Its key comes from
/// `lastn5` and its registration number from `lastn51`, both in the row's own transaction, so that two workstations
/// never take the same one and the number is in place before anything is logged of it. The claim becomes current.
Row addClaim(Workstation& ws, Selection& claims, Date registered, const Row& model = {});

/// Removes the claim's case status rows, which go with it; its payments, images and the rest stay.
void removeCaseStatus(Store& db, const Row& claim);

/// Under control, with a control date that the lead days have reached.
bool isDue(const Row& claim, Date today, int leadDays);

} // namespace tarvel::claims
