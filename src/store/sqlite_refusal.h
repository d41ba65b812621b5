#pragma once

#include "store/file_refusal.h"

struct sqlite3;

namespace tarvel {

// What SQLite's result codes mean for the file, and how each is told in Russian.

/// Another connection holds the lock that the statement needs.
bool isBusy(int code);
bool isDamage(int code);

/// What `db` refused with `code`, told with the file and the table, and SQLite's own account where it says more.
FileRefusal refusalOf(sqlite3* db, int code, const QString& path, const QString& table);

} // namespace tarvel
