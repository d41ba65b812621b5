#include "store/id_table.h"

#include "store/id_set.h"

#include <sqlite3.h>

#include <algorithm>

namespace tarvel {

namespace {

/// Tells our pointers from any other that a statement might be given.
constexpr const char* pointerType = "tarvel::IdSet";

enum Column { IdColumn, SetColumn };
enum Plan { AllIds, OneId };

struct Cursor : sqlite3_vtab_cursor {
    std::span<const RowId> left;
};

Cursor& cursorOf(sqlite3_vtab_cursor* cursor)
{
    return *static_cast<Cursor*>(cursor);
}

int connect(sqlite3* db, void*, int, const char* const*, sqlite3_vtab** table, char**)
{
    if (const int code = sqlite3_declare_vtab(db, "CREATE TABLE x(id INTEGER, ids HIDDEN)"))
        return code;
    sqlite3_vtab_config(db, SQLITE_VTAB_INNOCUOUS);
    *table = new sqlite3_vtab{};
    return SQLITE_OK;
}

int disconnect(sqlite3_vtab* table)
{
    delete table;
    return SQLITE_OK;
}

int usableEquality(const sqlite3_index_info& info, Column column)
{
    for (int each = 0; each < info.nConstraint; ++each) {
        const auto& constraint = info.aConstraint[each];
        if (constraint.usable && constraint.iColumn == column && constraint.op == SQLITE_INDEX_CONSTRAINT_EQ)
            return each;
    }
    return -1;
}

// Without its set the function has no rows to give, so such a plan is refused. The costs tell the planner that
// a lookup is cheap, and that reading the whole set is not: it has no size at planning time, only once bound.
int bestIndex(sqlite3_vtab*, sqlite3_index_info* info)
{
    const int set = usableEquality(*info, SetColumn);
    if (set < 0)
        return SQLITE_CONSTRAINT;
    info->aConstraintUsage[set] = {.argvIndex = 1, .omit = 1};
    if (const int id = usableEquality(*info, IdColumn); id >= 0) {
        info->aConstraintUsage[id] = {.argvIndex = 2, .omit = 1};
        info->idxNum = OneId;
        info->idxFlags = SQLITE_INDEX_SCAN_UNIQUE;
        info->estimatedCost = 20;
        info->estimatedRows = 1;
    } else {
        info->idxNum = AllIds;
        info->estimatedCost = 100'000;
        info->estimatedRows = 100'000;
    }
    return SQLITE_OK;
}

int open(sqlite3_vtab*, sqlite3_vtab_cursor** cursor)
{
    *cursor = new Cursor{};
    return SQLITE_OK;
}

int close(sqlite3_vtab_cursor* cursor)
{
    delete &cursorOf(cursor);
    return SQLITE_OK;
}

std::span<const RowId> lookedUp(std::span<const RowId> ids, sqlite3_value* wanted)
{
    // Row ids are whole numbers; anything else is in no set.
    if (sqlite3_value_type(wanted) != SQLITE_INTEGER)
        return {};
    const auto found = std::ranges::lower_bound(ids, sqlite3_value_int64(wanted));
    return found != ids.end() && *found == sqlite3_value_int64(wanted) ? std::span(found, 1) : std::span<const RowId>();
}

int filter(sqlite3_vtab_cursor* cursor, int plan, const char*, int, sqlite3_value** arguments)
{
    const auto* set = static_cast<const IdSet*>(sqlite3_value_pointer(arguments[0], pointerType));
    const std::span<const RowId> ids = set ? set->ids() : std::span<const RowId>();
    cursorOf(cursor).left = plan == OneId ? lookedUp(ids, arguments[1]) : ids;
    return SQLITE_OK;
}

int next(sqlite3_vtab_cursor* cursor)
{
    cursorOf(cursor).left = cursorOf(cursor).left.subspan(1);
    return SQLITE_OK;
}

int atEnd(sqlite3_vtab_cursor* cursor)
{
    return cursorOf(cursor).left.empty();
}

int column(sqlite3_vtab_cursor* cursor, sqlite3_context* context, int which)
{
    if (which == IdColumn)
        sqlite3_result_int64(context, cursorOf(cursor).left.front());
    return SQLITE_OK; // the set itself reads as NULL
}

int rowId(sqlite3_vtab_cursor* cursor, sqlite3_int64* id)
{
    *id = cursorOf(cursor).left.front();
    return SQLITE_OK;
}

sqlite3_module makeModule()
{
    sqlite3_module module{};
    // Only as a table-valued function: no CREATE VIRTUAL TABLE ever names it in the file.
    module.xConnect = connect;
    module.xBestIndex = bestIndex;
    module.xDisconnect = disconnect;
    module.xOpen = open;
    module.xClose = close;
    module.xFilter = filter;
    module.xNext = next;
    module.xEof = atEnd;
    module.xColumn = column;
    module.xRowid = rowId;
    return module;
}

const sqlite3_module idModule = makeModule();

} // namespace

void addIdTable(sqlite3* db)
{
    sqlite3_create_module(db, "idset", &idModule, nullptr);
}

int bindIdSet(sqlite3_stmt* statement, int index, const IdSet& ids)
{
    return sqlite3_bind_pointer(statement, index, const_cast<IdSet*>(&ids), pointerType, nullptr);
}

} // namespace tarvel
