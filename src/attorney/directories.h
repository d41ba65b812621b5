#pragma once

#include "screens/desk.h"

// The register's pickers. Each writes into the record that it is opened for.
namespace tarvel::attorney {

Pick fldov(Desk& desk); // holder
/// The other organisation, from the senders.
Pick organisationPicker(Desk& desk, const QString& name = "sppost99");
Pick sptov(Desk& desk); // goods of a line

// From the branches.
Pick spfil(Desk& desk); // branch
Pick spruff1(Desk& desk); // consumer
Pick spruff2(Desk& desk); // payer

} // namespace tarvel::attorney
