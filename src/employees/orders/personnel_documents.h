#pragma once

#include "core/date.h"
#include "ui/layout.h"

#include <functional>
#include <optional>

namespace tarvel {

class Desk;
class Row;
class Selection;

/// Whether a card may register what it produces: the view card never numbers or journals a document.
enum class Registering { Asked, Never };

/// The card's own dialogs that the personnel documents may need first. A step that is not given is left out.
struct CardSteps {
    Registering registering = Registering::Asked;
    /// "vvdop": the hire conditions, asked before the printed hiring order when one is missing.
    std::function<void()> askHireConditions;
    /// "padeg": the cases of the name, asked before a printed order when the genitive is missing.
    std::function<void()> askNameCases;
    /// "dappr": the order date asked before the dismissal order's own date, which it proposes. Nothing when the user
    /// cancels.
    std::function<std::optional<Date>(Date proposed)> askOrderDate;
};

// Each works on the current row of `employees`, the employee on the card, and leaves the selection as it was.

/// "Прием (Т-1)". A registered order is numbered into the row and journalled before it is made.
void hiringOrder(Desk& desk, Selection& employees, const CardSteps& steps);
/// "Увольнение (Т-8)".
void dismissalOrder(Desk& desk, Selection& employees, const CardSteps& steps);
/// "Трудовой  договор". A registered contract is numbered before its term is asked, and journalled with it.
void labourContract(Desk& desk, Selection& employees, Registering registering = Registering::Asked);

/// The print group of the employee cards: "Основные сведения" or "Дополнительные сведения" on paper, or the
/// information sheet in the office program when its box is ticked. `employee` gives the row shown.
Item informationPrint(Desk& desk, std::function<Row()> employee);

} // namespace tarvel
