/*
 * Supplies the base query, unflagged by `kll` and visible to the user, and the order that sorts
 * it.
 */
#include "contracts/rules/register.h"

namespace tarvel::contracts {

Query visibleContracts(const Workstation& ws)
{
    return from(preddog::table).where(!preddog::kll && ws.maySee(preddog::visibility));
}

Order byRegistrationNumber(const Workstation& ws)
{
    if (!ws.settings.chichi)
        return preddog::fullnom;
    return preddog::byNumberValue;
}

} // namespace tarvel::contracts
