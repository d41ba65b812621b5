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
    return Order(asNumber(preddog::fullnom)).then(lengthOf(preddog::fullnom)).then(preddog::fullnom);
}

} // namespace tarvel::contracts
