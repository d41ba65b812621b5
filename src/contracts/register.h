#pragma once

#include "data/contracts.h"
#include "workstation/workstation.h"

namespace tarvel::contracts {

/// The notice of every command that needs a contract and has none.
inline const QString chooseContract = "Выберите Договор!";

/// The contracts that the journal may show to this user, in the order of entry.
Query visibleContracts(const Workstation& ws);

/// By registration number, as text: the order that the journal opens in.
Order byRegistrationNumber();
/// The same by value, so that 9 stands before 10 and Д-9 before Д-10.
Order byValueOfRegistrationNumber();

} // namespace tarvel::contracts
