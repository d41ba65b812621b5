#pragma once

#include "store/store.h"

#include <QSqlRecord>

// No menu item leads to any of these.

namespace tarvel::app {

/// Stands in for a screen that is not made yet.
void next();

/// Chooses the directorate of the first workstation.
void vibupr(Store& db);

/// Checks an external ODBC source by reading its table Sc97. Shows a notice when that fails.
std::vector<QSqlRecord> sqlprog(const QString& dataSource = "tarvel");

} // namespace tarvel::app
