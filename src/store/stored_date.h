#pragma once

struct sqlite3;

namespace tarvel {

/// Gives a connection `isdate(x)`: 1 where the stored value reads as a date (`Date::fromIso`), else 0. A filter over a
/// date reads it through this, so that a text that another program stored there, and that a row reads as the empty
/// date, counts in SQL as the empty date too.
void addStoredDate(sqlite3* db);

} // namespace tarvel
