#pragma once

#include "screens/desk.h"
#include "ui/layout.h"

#include <functional>

namespace tarvel::employees {

/// "Личная карточка (Т-2)", or the civil servant's "(Т-2ГС)" where the settings switch those documents on, in the
/// office program that the settings choose: the card of the employee that `employee` gives when it is pressed.
Item personalCardButton(Desk& desk, std::function<Row()> employee);

/// Asks the card's date, tells once more that the card is on its way, and shows it. The employee's row is read
/// afresh; the lists that showed it are left as they are.
void personalCard(Desk& desk, const Row& employee);

} // namespace tarvel::employees
