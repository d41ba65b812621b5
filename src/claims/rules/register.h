#pragma once

#include "workstation/workstation.h"

namespace tarvel::claims {

/// The claims that the user may see, in the journal's first order: by registration number.
Query visibleClaims(const Workstation& ws);

/// What a copy takes over from its claim.
std::vector<FieldRef> copiedFields();

/// Appends a claim registered on `registered`, with the content of `model` if there is one. Its key comes from
/// `lastn5` and its registration number from `lastn51`, both in the row's own transaction, so that two workstations
/// never take the same one and the number is in place before anything is logged of it. The claim becomes current.
Row addClaim(Workstation& ws, Selection& claims, Date registered, const Row& model = {});

} // namespace tarvel::claims
