#include "data/hr_vacations.h"

namespace tarvel {

std::vector<Values> vidot::firstRows()
{
    // They begin as the kinds that the balance and the holidays single out, so that a kind picked here is counted
    // as its name says.
    const std::pair<const char*, bool> kinds[] = {
        {"Ежегодный основной оплачиваемый", false},
        {"Ежегодный дополнительный оплачиваемый", false},
        {"Учебный", false},
        {"По уходу за ребенком", false},
        {"По беременности и родам", false},
        {"Без сохранения заработной платы", true},
        {"Административный", true},
        {"За свой счет", true},
    };
    std::vector<Values> rows;
    for (const auto& [kind, unpaid] : kinds)
        rows.push_back({{nam, kind}, {neop, unpaid}});
    return rows;
}

} // namespace tarvel
