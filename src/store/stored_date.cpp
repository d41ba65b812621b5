/*
 * Registers `isdate` with a connection, and answers it by parsing the stored text as
 * `Date::fromIso` does.
 */
#include "store/stored_date.h"

#include "core/date.h"

#include <sqlite3.h>

namespace tarvel {

namespace {

void isDate(sqlite3_context* context, int, sqlite3_value** arguments)
{
    sqlite3_value* value = arguments[0];
    if (sqlite3_value_type(value) != SQLITE_TEXT) // a figure is no date, as a row reads it
        return sqlite3_result_int(context, 0);
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    // The length is asked for after the text, since sqlite3_value_text may convert the value to
    // UTF-8 and so change its size in bytes.
    const std::string_view utf8(text, size_t(sqlite3_value_bytes(value)));
    sqlite3_result_int(context, !Date::fromIso(utf8).isEmpty());
}

} // namespace

void addStoredDate(sqlite3* db)
{
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY;
    sqlite3_create_function(db, "isdate", 1, flags, nullptr, isDate, nullptr, nullptr);
}

} // namespace tarvel
