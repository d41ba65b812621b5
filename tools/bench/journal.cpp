#include "bench/rig.h"
#include "data/assignments.h"

#include <QStandardItemModel>

// The assignments journal and its card.

namespace tarvel::bench {

namespace {

const QString menuItem = "Поручения";

QString assignments()
{
    return dataFolder(sample::addAssignments, manyRecords);
}

void copyScreenful(const Grid& grid, QStandardItemModel& copy)
{
    copy.setRowCount(grid.rowAt(grid.viewport()->height() - 1) + 1);
    copy.setColumnCount(grid.model()->columnCount());
    for (int row = 0; row < copy.rowCount(); ++row) {
        for (int column = 0; column < copy.columnCount(); ++column)
            copy.setData(copy.index(row, column), grid.model()->index(row, column).data());
    }
}

} // namespace

Figure open()
{
    Rig rig(assignments());
    PlainSql sql(assignments());
    rig.open(menuItem);
    check(rig.grid().rows().size() == manyRecords, "the journal holds every record");
    QStandardItemModel screenful;
    copyScreenful(rig.grid(), screenful);

    const auto closeAll = [&] { rig.desk().workspace.closeAll(); };
    const auto stockTable = [&] {
        sql.run("SELECT _id FROM poruch WHERE _deleted = 0 ORDER BY npor");
        auto* table = new QTableView;
        table->setModel(&screenful);
        rig.desk().workspace.open(table);
    };
    return ratio(21, {[&] { rig.open(menuItem); }, closeAll}, {[&] { untilPainted(stockTable); }, closeAll});
}

Figure search()
{
    Rig rig(assignments());
    PlainSql sql(assignments());
    rig.open(menuItem);
    auto& box = static_cast<QLineEdit&>(widgetIn(rig.window(), "Текст для поиска"));
    box.setText("ПРЕТЕНЗИ");
    size_t liked = 0;
    const Figure figure = ratio(
        11, {[&] { untilPainted([&] { press(box, Qt::Key_Return); }); }, [&] { rig.grid().rows().show(noRow()); }},
        {[&] {
            liked =
                sql.run("SELECT _id FROM poruch NOT INDEXED WHERE _deleted = 0 AND sporpod LIKE '%претензи%'").size();
        }});
    check(liked > 0 && size_t(rig.grid().rows().size()) >= liked, "the search finds what LIKE finds");
    return figure;
}

Figure stepThrough(const QString& menuItem, sample::Register large)
{
    constexpr int steps = 40; // enough to scroll, and to need more rows
    Rig many(dataFolder(large, manyRecords));
    Rig few(dataFolder(large, 1000));
    const auto walking = [&](Rig& rig) -> Trial {
        rig.open(menuItem);
        Grid& grid = rig.grid();
        grid.rows().moveTo(grid.rows().size() / 3);
        return {[&grid] {
            for (int step = 0; step < steps; ++step)
                untilPainted([&] { press(grid, Qt::Key_Down); });
        }};
    };
    Figure figure = ratio(9, walking(many), walking(few));
    figure.detail += QString(" for %1 steps").arg(steps);
    return figure;
}

Figure step()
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
                        const auto typeLetter = [&] {
                            box.setFocus();
                            press(box, Qt::Key_A, "я");
                        };
                        int commits = 0;
                        const auto commit = [&] {
                            sql.run(QString("UPDATE poruch SET sostisp = '%1' WHERE _id = 2").arg(++commits));
                        };
                        const Figure figure = ratio(101, {[&] { press(box, Qt::Key_Tab); }, typeLetter}, {commit});
                        check(rig.desk().db.row(poruch::table, 1)[poruch::sostisp] == box.property("text"),
                              "the field was written");
                        return figure;
                    });
}

} // namespace tarvel::bench
