#pragma once

struct sqlite3;
struct sqlite3_stmt;

namespace tarvel {

class IdSet;

/// Gives a connection the table-valued function `idset(?)`, whose column `id` holds the ids of the set bound to its
/// argument: `SELECT id FROM idset(?)` reads them all in order, `… WHERE id = x` looks one up by halving.
void addIdTable(sqlite3* db);

/// Binds the set itself, not a copy. It must stay until the statement's bindings are cleared.
int bindIdSet(sqlite3_stmt* statement, int index, const IdSet& ids);

} // namespace tarvel
