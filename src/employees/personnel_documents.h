#pragma once

#include "ui/layout.h"

#include <functional>

namespace tarvel {

class Desk;
class Row;
class Selection;

/// What the card does around the personnel documents that is not theirs: the registration of orders and contracts,
/// and its own dialogs. A step that is not given is left out.
struct CardSteps {
    /// Numbers the hiring order into "№ Приказа" and "Дата приказа" and journals it.
    std::function<void()> registerHiringOrder;
    /// Numbers the labour contract into "№ Договора" and "Дата договора", before its term is asked.
    std::function<void()> numberContract;
    /// Journals the contract, with the term that the row now holds.
    std::function<void()> journalContract;
    /// "vvdop": the hire conditions, asked before the printed hiring order when one is missing.
    std::function<void()> askHireConditions;
    /// "padeg": the cases of the name, asked before a printed order when the genitive is missing.
    std::function<void()> askNameCases;
};

// Each works on the current row of `employees`, the employee on the card, and leaves the selection as it was.

/// "Прием (Т-1)".
void hiringOrder(Desk& desk, Selection& employees, const CardSteps& steps);
/// "Увольнение (Т-8)".
void dismissalOrder(Desk& desk, Selection& employees, const CardSteps& steps);
/// "Трудовой  договор".
void labourContract(Desk& desk, Selection& employees, const CardSteps& steps);

/// The print group of the employee cards: "Основные сведения" or "Дополнительные сведения" on paper, or the
/// information sheet in the office program when its box is ticked. `employee` gives the row shown.
Item informationPrint(Desk& desk, std::function<Row()> employee);

} // namespace tarvel
