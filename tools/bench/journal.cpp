/*
 * Times opening a journal, searching it, stepping through it by key and writing a field of a card,
 * each against a floor of plain SQL and stock Qt tables or against the same work over fewer
 * records. The helpers build trials for `ratio`: a timed part and, where needed, an untimed
 * preparation that restores the starting state. Journals, tables and folders come in as arguments,
 * so contracts go through the same code as assignments. Where SQL is the floor, `check` compares
 * the results outside the timed runs, and a mismatch throws instead of giving a figure.
 */
#include "bench/rig.h"
#include "data/assignments.h"

#include <QStandardItemModel>
#include <QTableView>

// The assignments journal and its card.

namespace tarvel::bench {

namespace {

const QString menuItem = "Поручения";

QString assignments()
{
    return dataFolder(sample::addAssignments, manyRecords);
}

} // namespace

// The journal is entered once untimed, to learn its ids in their order. `where` and `key` describe
// that same selection to the plain query, which has to return exactly these ids for the figure to
// stand.
Figure openAgainstStockTable(const QString& folder, const QString& menuItem, const QString& table, const QString& where,
                             const QString& key)
{
    Rig rig(folder);
    PlainSql sql(folder);
    rig.enter(menuItem, [](const Grid& grid) { return grid.rows().size() == manyRecords; });
    const std::vector<qint64> ids = idsOf(rig.grid());
    check(ids.size() == manyRecords, "the journal holds every record");
    const QString plan = quickestPlainPlan(sql, table, where, key, ids);
    // The floor reads every id but paints only this copy of a screenful, so filling a model with
    // all the records is not charged to it.
    QStandardItemModel screenful;
    copyScreenful(rig.grid(), screenful);

    std::vector<qint64> read;
    const auto closeAll = [&] { rig.desk().workspace.closeAll(); };
    const auto stockTable = [&] {
        read = sql.run(plan);
        auto* shown = new QTableView;
        shown->setModel(&screenful);
        rig.desk().workspace.open(shown);
    };
    const auto ourJournal = [&] { rig.enter(menuItem, [&](const Grid& grid) { return endsAs(grid, ids); }); };
    // Closing is the preparation of both trials, so it is not timed and each run starts with
    // nothing open. Of 21 sorted times the median is the 11th.
    Figure figure = ratio(21, {ourJournal, closeAll}, {[&] { untilPainted(stockTable); }, closeAll});
    check(read == ids, "the floor read the journal's ids");
    figure.detail += ", " + planName(plan);
    return figure;
}

Figure open()
{
    // The worse ratio is the result, so one limit holds for both journals: 1.4 and 1.8 give 1.8.
    const Figure ofAssignments = openAgainstStockTable(assignments(), menuItem, "poruch", "_deleted = 0", "npor");
    const Figure ofContracts = openAgainstStockTable(dataFolder(sample::addContracts, manyRecords), "Договоры",
                                                     "preddog", shownContracts, registrationOrder);
    return worstOf({{"assignments", ofAssignments}, {"contracts", ofContracts}});
}

Figure search()
{
    const QString text = "ПРЕТЕНЗИ";
    Rig rig(assignments());
    PlainSql sql(assignments());
    rig.open(menuItem);
    auto& box = static_cast<QLineEdit&>(widgetIn(rig.window(), "Текст для поиска"));
    box.setText(text);
    // NOT INDEXED keeps SQLite from using an index of the table, here and in the floor below, so
    // both go through the table itself.
    const std::vector<qint64> liked =
        sql.run("SELECT _id FROM poruch NOT INDEXED WHERE _deleted = 0 AND " + plainContains("sporpod", text));
    qint64 bytes = 0;
    // The preparation empties the grid, so the rows of the last run cannot pass for the new
    // answer. The wait goes by the number of rows alone; which rows they are is checked after the
    // timing. The floor only reads the column and matches nothing.
    const Figure figure =
        ratio(11,
              {[&] {
                   untilShown([&] { press(box, Qt::Key_Return); },
                              [&](const Grid& grid) { return size_t(grid.rows().size()) == liked.size(); });
               },
               [&] { rig.grid().rows().show(noRow()); }},
              {[&] { bytes = sql.read("SELECT _id, sporpod FROM poruch NOT INDEXED WHERE _deleted = 0"); }});
    // Vectors compare element by element, so the journal's own order is replaced by ascending ids,
    // the order expected of the scan.
    std::vector<qint64> found = idsOf(rig.grid());
    std::ranges::sort(found);
    check(!liked.empty() && found == liked, "the search finds the rows that LIKE finds");
    check(bytes > 0, "the floor read the column");
    return figure;
}

// Starts a third of the way down, at row 333 of 1000. There is no preparation, so each run goes on
// from where the last one stopped, and the journal needs rows enough below for all the runs. The
// trial refers to the rig's grid, so the rig must outlive it.
Trial stepping(Rig& rig, const QString& menuItem)
{
    rig.open(menuItem);
    Grid& grid = rig.grid();
    grid.rows().moveTo(grid.rows().size() / 3);
    return {[&grid] {
        for (int step = 0; step < journalSteps; ++step)
            untilPainted([&] { press(grid, Qt::Key_Down); }, &grid);
    }};
}

Trial opening(Rig& rig, const QString& menuItem, int rows)
{
    const auto closeAll = [&rig] { rig.desk().workspace.closeAll(); };
    return {[&rig, menuItem, rows] {
                rig.enter(menuItem, [rows](const Grid& grid) { return grid.rows().size() == rows; });
            },
            closeAll};
}

namespace {

/// The ids of the rows that a table shows on its screen.
std::vector<qint64> inSight(const QTableView& table, const std::vector<qint64>& ids)
{
    const int top = table.rowAt(0);
    // `rowAt` gives -1 when the rows end above the bottom of the viewport; the range then runs to
    // the last row. With rows 10 to 39 in sight it holds 30 ids.
    const int bottom = table.rowAt(table.viewport()->height() - 1);
    return {ids.begin() + top, ids.begin() + (bottom < 0 ? table.model()->rowCount() : bottom + 1)};
}

/// A stock table over a copy of the rows that a grid shows from its current row on, `rows` of them.
struct StockCopy {
    StockCopy(const Grid& grid, int rows)
    {
        const int from = grid.rows().currentIndex();
        // Near the end fewer rows are left than asked for: from row 900 of 1000, a request for 150
        // copies 100.
        const int count = std::min(rows, grid.rows().size() - from);
        model.setRowCount(count);
        model.setColumnCount(grid.model()->columnCount());
        for (int row = 0; row < count; ++row) {
            ids.push_back(grid.rows().idAt(from + row));
            for (int column = 0; column < model.columnCount(); ++column)
                model.setData(model.index(row, column), grid.model()->index(from + row, column).data());
        }
        table.setModel(&model);
        table.resize(grid.size());
        table.show();
    }

    // Declared before the table, so that it is destroyed after the view that uses it. `ids` holds
    // the record's id for each model row.
    QStandardItemModel model;
    QTableView table;
    std::vector<qint64> ids;
};

} // namespace

// Call it once the grid is open and on its starting row, since the copy is taken from there at
// once. Both closures share the copy and keep it alive; `sql` is held by reference and must
// outlive the trial.
Trial plainStepping(const Grid& grid, PlainSql& sql, const QString& table, Qt::Key key, int steps)
{
    const int pageRows = grid.rowAt(grid.viewport()->height() - 1) - grid.rowAt(0) + 1;
    const int stepRows = key == Qt::Key_PageDown ? pageRows : 1;
    // Room for all the steps and some to spare. With 30 rows to a page, 100 steps down copy 102 +
    // 60 = 162 rows, and 100 pages down copy 3120.
    auto stock = std::make_shared<StockCopy>(grid, (steps + 2) * stepRows + 2 * pageRows);
    const QString read = QString("SELECT * FROM \"%1\" WHERE _id IN (%2)").arg(table);
    return {[stock, &sql, read, key, steps] {
                QTableView& shown = stock->table;
                for (int step = 0; step < steps; ++step) {
                    const std::vector<qint64> before = inSight(shown, stock->ids);
                    untilPainted([&] { press(shown, key); }, &shown);
                    // The current record is read at every step, and with it those that the key
                    // scrolled into sight. An id listed twice does no harm within IN.
                    QStringList anew{QString::number(stock->ids[shown.currentIndex().row()])};
                    for (const qint64 id : inSight(shown, stock->ids)) {
                        if (std::ranges::find(before, id) == before.end())
                            anew += QString::number(id);
                    }
                    check(sql.read(read.arg(anew.join(", "))) > 0, "plain SQL read the records in sight");
                }
            },
            [stock] {
                // Unlike the journal's trial, the copy holds rows for one run only, so each run
                // starts again from its top.
                stock->table.setCurrentIndex(stock->model.index(0, 0));
                stock->table.scrollToTop();
            }};
}

// Both sides are the program's own, so a ratio near 1 means that a step costs the same however
// many records there are.
Figure stepThrough(const QString& menuItem, sample::Register large)
{
    Rig many(dataFolder(large, manyRecords));
    Rig few(dataFolder(large, 1000));
    Figure figure = ratio(9, stepping(many, menuItem), stepping(few, menuItem));
    figure.detail += QString(" for %1 steps").arg(journalSteps);
    return figure;
}

Figure plainStepThrough(const QString& menuItem, sample::Register large, const QString& table)
{
    const QString folder = dataFolder(large, manyRecords);
    Rig rig(folder);
    PlainSql sql(folder);
    const Trial ours = stepping(rig, menuItem);
    // Taken after `stepping` has placed the journal and before any timed step, for the check
    // below.
    const int from = rig.grid().rows().currentIndex();
    Figure figure = ratio(9, ours, plainStepping(rig.grid(), sql, table, Qt::Key_Down, journalSteps));
    check(rig.grid().rows().currentIndex() >= from + journalSteps, "the journal took the steps");
    figure.detail += QString(" for %1 steps").arg(journalSteps);
    return figure;
}

Figure step()
{
    return plainStepThrough(menuItem, sample::addAssignments, "poruch");
}

Figure stepGrowth()
{
    return stepThrough(menuItem, sample::addAssignments);
}

Figure write()
{
    Rig rig(assignments());
    PlainSql sql(assignments());
    rig.open(menuItem);
    return inDialog([&] { buttonIn(rig.window(), "Карточка").click(); },
                    [&](QWidget& card) {
                        QWidget& box = widgetIn(card, "Краткое состояние исполнения");
                        // Tab leaves the field, so the preparation brings the focus back and types
                        // a letter, giving the next Tab a change to write.
                        const auto typeLetter = [&] {
                            box.setFocus();
                            press(box, Qt::Key_A, "я");
                        };
                        int commits = 0;
                        const auto commit = [&] {
                            // The counter makes the value differ at each commit, and record 2 is
                            // used because the card's field is checked on record 1.
                            sql.run(QString("UPDATE poruch SET sostisp = '%1' WHERE _id = 2").arg(++commits));
                        };
                        const Figure figure = ratio(101, {[&] { press(box, Qt::Key_Tab); }, typeLetter}, {commit});
                        check(rig.desk().db.row(poruch::table, 1)[poruch::sostisp] == box.property("text"),
                              "the field was written");
                        return figure;
                    });
}

} // namespace tarvel::bench
