#pragma once

#include "workstation/workstation.h"

namespace tarvel::app {

// Each edits a row of login9, or makes one when it is given no row. It returns the saved row, or 0.

RowId editGroup(Workstation& ws, const Row& group);
/// A new user is offered the group with this key.
RowId editUser(Workstation& ws, const Row& user, const QString& groupKey);

} // namespace tarvel::app
