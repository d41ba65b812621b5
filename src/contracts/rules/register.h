#pragma once

#include "data/contracts.h"
#include "workstation/workstation.h"

namespace tarvel::contracts {

/// The notice of every command that needs a contract and has none.
inline const QString chooseContract = "Выберите Договор!";

/// The contracts that the journal may show to this user, in the order of entry.
Query visibleContracts(const Workstation& ws);

/// As text; or, where the settings ask for it, by value, so that 9 stands before 10 and Д-9 before Д-10.
Order byRegistrationNumber(const Workstation& ws);

} // namespace tarvel::contracts
