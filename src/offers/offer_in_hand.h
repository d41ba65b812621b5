#pragma once

#include "store/selection.h"

#include <optional>

namespace tarvel::offers {

/// The current offer of `offers`, read afresh; nothing, once the user has been told to choose one, where there is
/// none.
std::optional<Row> offerInHand(Selection& offers);

} // namespace tarvel::offers
