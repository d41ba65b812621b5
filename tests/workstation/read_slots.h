#pragma once

#include "data/assignments.h"
#include "data/attorney.h"
#include "data/claim_status.h"
#include "data/claims.h"
#include "data/complaints.h"
#include "data/contracts.h"
#include "data/correspondence.h"
#include "data/oferta.h"
#include "data/pretrial_claims.h"

namespace tarvel {

/// Every register whose readers are named in its slots: `EveryRegisterCoversEveryTableWithReadSlots` holds the list
/// to the schema.
inline const Visibility* const readSlots[] = {&vx::visibility,     &is::visibility,       &vnu::visibility,
                                              &preten::visibility, &preddog::visibility,  &kpvx::visibility,
                                              &shall::visibility,  &yskispol::visibility, &dover::visibility,
                                              &ysk::visibility,    &poruch::visibility};

} // namespace tarvel
