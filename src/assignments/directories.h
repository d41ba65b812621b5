#pragma once

#include "screens/picker.h"

// The register's pickers. Each writes its code and name into the record that it is opened for.
namespace tarvel::assignments {

// Of an assignment.
Pick istoch(Desk& desk); // source
Pick sodpor(Desk& desk); // short content
Pick ispoln77(Desk& desk); // executor 1, from the users
Pick ispoln2(Desk& desk); // executor 2

// Of an outgoing document.
Pick tipdoc(Desk& desk, const Field<QString>& code, const Field<QString>& name); // type; incoming ones have it too
Pick ksdoc(Desk& desk); // short content
Pick komu(Desk& desk); // addressee
Pick ispod(Desk& desk); // signatory
Pick isisp(Desk& desk); // executor 1
Pick isisp1(Desk& desk); // executor 2

// Of a small assignment.
Pick ispoln3(Desk& desk); // executor

} // namespace tarvel::assignments
