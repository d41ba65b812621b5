#pragma once

#include "screens/desk.h"

namespace tarvel::offers {

/// A new offer's card sets its direction, at opening and on "Выход", and has no arrows; an existing offer's card
/// shows the direction read-only, steps through the rows of `offers`, and writes nothing on "Выход".
enum class CardKind { New, Existing };

/// "Карточка Оферты" of the current offer of `offers`, in the form that the selection allows for it. Waits until it
/// closes.
void vvodof(Desk& desk, Selection& offers, CardKind kind);

} // namespace tarvel::offers
