#pragma once

#include "screens/desk.h"
#include "ui/pick.h"

namespace tarvel::correspondence {

// The directories that fill a page's cells. Each writes the chosen name into its field of the page's current row,
// and its code where a code field is given. `name` is the screen's.

Pick documentTypes(Desk& desk, const QString& name, const Field<QString>& type, const Field<QString>* code = nullptr);
Pick media(Desk& desk, const QString& name, const Field<QString>& medium, const Field<QString>* code = nullptr);
Pick locations(Desk& desk, const QString& name, const Field<QString>& location);
/// The correspondents of `post`.
Pick correspondents(Desk& desk, const Field<QString>& correspondent, const Field<QString>* code = nullptr);
/// The working employees.
Pick employees(Desk& desk, const QString& name, const Field<QString>& employee, const Field<QString>* code = nullptr);
/// The executors of the assignments.
Pick executors(Desk& desk, const QString& name, const Field<QString>& executor, const Field<QString>* code = nullptr);

} // namespace tarvel::correspondence
