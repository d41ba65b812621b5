#pragma once

#include "workstation/workstation.h"

namespace tarvel::app {

enum class SignIn { Done, UnknownUser, WrongPassword };

/// A typed name may be only the beginning of a user's; a picked one is whole.
enum class NameIs { Typed, Picked };

/// Makes the user the workstation's, remembers the name for the next start and logs the entry.
SignIn signIn(Workstation& ws, const QString& name, NameIs given, const QString& password);

/// The users, in the order in which a typed beginning is looked for.
Query usersByName();

/// Whether this computer has its row among the workstations.
bool isEnrolled(const Store& db);
/// Gives this computer its row among the workstations, unless it has one.
void enrolComputer(Store& db);
/// The name of whoever signed in at this computer last.
QString lastUserHere(const Store& db);

} // namespace tarvel::app
