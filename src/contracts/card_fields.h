#pragma once

#include "screens/card.h"

namespace tarvel::contracts {

// The three areas of the contract card.

Item numberFields(Card& card);
Item mainFields(Card& card);
Item otherFields(Card& card);

} // namespace tarvel::contracts
