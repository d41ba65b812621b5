#pragma once

#include "screens/desk.h"

namespace tarvel::app {

/// The older list of users, with the switch of sign-in and the way to the users that sign-in reads.
void chlog(Desk& desk);

/// Appends a user to the older list.
void vvpolz(Store& db);

} // namespace tarvel::app
