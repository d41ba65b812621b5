#pragma once

#include "screens/picker.h"

namespace tarvel::contracts {

// The pickers of the card. Each fills the current contract.

Pick predspd(Desk& desk); // classification
Pick predspdr(Desk& desk); // income or expense
Pick predspsd(Desk& desk); // term of validity
Pick predsppr(Desk& desk); // periodicity
Pick predspof(Desk& desk); // form of execution
Pick predspos(Desk& desk); // basis
Pick predspko(Desk& desk); // competence
Pick predspkl(Desk& desk); // number of parties
Pick predspok(Desk& desk); // method of determining the counterparty
Pick predspvd(Desk& desk); // kind
Pick predspsf(Desk& desk); // form of payment
Pick predspsu(Desk& desk); // terms of payment
Pick productCodes(Desk& desk);
Pick papka(Desk& desk); // storage folder
Pick spddi(Desk& desk); // who controls execution
Pick spruff(Desk& desk); // branch

// The pickers of the child lists. Each fills the list's current row.

Pick predspdc(Desk& desk); // a document required from a party
Pick predspol(Desk& desk); // an official of the approval sheet
Pick approvers(Desk& desk);
Pick pageDescriptions(Desk& desk);

} // namespace tarvel::contracts
