#include "screens/layout_memory.h"

#include "store/kept_writes.h"
#include "ui/grid.h"

// A layout is not worth a message, but a change of it is a person's: a busy file keeps it until it is free.

namespace tarvel {

namespace {

Row rowOf(const Store& db, const LayoutTable& layout, int userKey)
{
    const Row own = userKey ? db.first(rowsWith(layout.key, userKey)) : Row();
    return own ? own : db.first(layout.table);
}

/// The user's own row, made as a copy of the shared one where they have none yet.
RowId ownRow(Store& db, const LayoutTable& layout, int userKey)
{
    const Row row = rowOf(db, layout, userKey);
    if (!userKey || row[layout.key] == userKey)
        return row.id();
    return db.insert(layout.table, row.allValues() + Values{{layout.key, userKey}});
}

/// A user's first opening makes their row.
std::vector<int> restored(Store& db, const LayoutTable& layout, int userKey)
{
    const Row row = rowOf(db, layout, userKey);
    if (userKey && row[layout.key] != userKey)
        passOver(Unasked::MadeWhenNeeded, [&] { ownRow(db, layout, userKey); });
    std::vector<int> figures;
    for (const Field<int>& column : layout.columns)
        figures.push_back(row[column]);
    return figures;
}

/// The latest of each `kept` is written, once the file is free; `what` names it where it cannot be.
void store(Store& db, const void* kept, const LayoutTable& layout, int userKey, const Values& values, const Grid& grid,
           const QString& what)
{
    keepWritten(db, {kept, userKey},
                [&layout, userKey, values](Store& db) { db.update(ownRow(db, layout, userKey), values); },
                {.window = grid.window()->windowTitle(), .field = what});
}

void rememberPositions(Grid& grid, const LayoutTable& layout, int userKey)
{
    Store& db = grid.rows().db();
    grid.setPositions(restored(db, layout, userKey));
    QObject::connect(&grid, &Grid::columnsMovedByUser, &grid, [&grid, &db, &layout, userKey] {
        Values values;
        // A table of fewer fields than the grid has columns remembers only the first ones.
        for (const int position : grid.positions())
            if (values.size() < layout.columns.size())
                values.emplace_back(layout.columns[values.size()], position);
        store(db, &layout, layout, userKey, values, grid, "порядок столбцов"); // every position at once
    });
}

void rememberWidths(Grid& grid, const LayoutTable& layout, int userKey)
{
    Store& db = grid.rows().db();
    grid.setWidths(restored(db, layout, userKey));
    QObject::connect(&grid, &Grid::columnResizedByUser, &grid, [&grid, &db, &layout, userKey](int column, int width) {
        store(db, &layout.columns[column], layout, userKey, {{layout.columns[column], width}}, grid,
              "ширина столбца «" + grid.model()->headerData(column, Qt::Horizontal).toString() + "»");
    });
}

} // namespace

void rememberLayout(Grid& grid, const LayoutMemory& memory)
{
    if (memory.positions)
        rememberPositions(grid, *memory.positions, memory.userKey);
    if (memory.widths)
        rememberWidths(grid, *memory.widths, memory.userKey);
}

} // namespace tarvel
