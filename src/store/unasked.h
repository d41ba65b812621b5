#pragma once

#include "store/value.h"

#include <QtGlobal>

#include <utility>
#include <vector>

namespace tarvel {

class Table;

/// While it lives, what a selection writes here in this event loop is worked out unasked, from a box, a cell or a list
/// that the person left as it stood. Such a write that would replace a value that its field cannot read, as another
/// program may store one, writes nothing at all: nobody typed anything to put in its place, and what is worked out
/// together is written together or not at all. Nor does one into a row from which it read such a value as a figure,
/// a date or a tick: what it worked out would rest on what was read in its place.
class WritingUnasked {
public:
    WritingUnasked();
    ~WritingUnasked();
    WritingUnasked(const WritingUnasked&) = delete;
    WritingUnasked& operator=(const WritingUnasked&) = delete;

    static bool underWay();

    /// A row's field read as its kind while any lives, as `Row` reads it: noted where it cannot be read so.
    static void noteRead(const Table& table, qint64 id, Kind kind, const Value& value)
    {
        if (current) [[unlikely]]
            note(table, id, kind, value);
    }
    /// Whether what runs under the one under way has read such a value of that row.
    static bool readWhatCannotBeRead(const Table& table, qint64 id);

private:
    static void note(const Table& table, qint64 id, Kind kind, const Value& value);

    static constinit inline thread_local WritingUnasked* current = nullptr;
    WritingUnasked* m_outer;
    int m_loopLevel;
    std::vector<std::pair<const Table*, qint64>> m_unreadable;
};

} // namespace tarvel
