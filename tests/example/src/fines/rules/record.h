#pragma once

#include "workstation/workstation.h"

namespace tarvel::fines {

/// The fines that the user may see, in the journal's order.
Query visibleFines(const Workstation& ws);

/// Numbers a new fine dated today, with the content of `model` if there is one, and makes it current.
void addFine(Workstation& ws, Selection& fines, const Row& model = {});

/// A fine is paid once its payments cover its amount.
void markPaid(Store& db, int fine);

} // namespace tarvel::fines
