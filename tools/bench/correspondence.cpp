#include "data/correspondence.h"

#include "bench/rig.h"

#include <QApplication>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

// The correspondence journal over 100,000 documents of each kind: each of its pages opened from the menu, against
// plain SQL reading the same ids and a stock table showing a screenful; and the outgoing page's search among its
// five recipients, against plain SQL with stock LIKE.

namespace tarvel::bench {

namespace {

const QString menuItem = "Канцелярия";

/// A page, as plain SQL reads what it shows: the sample's documents are all the organisation's, and nobody is
/// signed in.
struct PlainPage {
    const Table& table;
    QString name; // quoted: "is" is a word of SQL
    QString order; // the key of the page's first order
};

const PlainPage pages[] = {
    {vx::table, "vx", "nom DESC, _id DESC"},
    {is::table, "\"is\"", "nomis DESC, _id DESC"},
    {vnu::table, "vnu", "nomis DESC, _id DESC"},
};

const QString shownDocuments = "_deleted = 0 AND org = 1";

QString correspondence()
{
    return dataFolder(sample::addCorrespondence, manyRecords);
}

/// The journal's grid over that table.
Grid& gridOf(QWidget& window, const Table& table)
{
    for (Grid* grid : window.findChildren<Grid*>()) {
        if (grid->isVisible() && &grid->rows().table() == &table)
            return *grid;
    }
    check(false, "the journal shows " + table.name());
    throw std::logic_error("unreachable");
}

bool showsPage(Rig& rig, const Grid& grid, const Table& table, const std::vector<qint64>& ids)
{
    return rig.holds(grid) && &grid.rows().table() == &table && endsAs(grid, ids);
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

/// From the menu to the journal painted on that page with all its documents. The journal opens on the page that
/// was current when it closed.
Figure openPage(Rig& rig, PlainSql& sql, int page)
{
    const PlainPage& plain = pages[page];
    const std::vector<qint64> all =
        sql.run(QString("SELECT _id FROM %1 WHERE %2 ORDER BY _id").arg(plain.name, shownDocuments));
    check(all.size() == manyRecords, "the page has every document of its kind");
    rig.open(menuItem);
    auto* tabs = rig.window().findChild<QTabWidget*>();
    check(tabs && tabs->count() == 3 && tabs->isTabEnabled(page), "the journal has the page");
    untilShown(
        [&] { tabs->setCurrentIndex(page); },
        [&](const Grid& grid) { return &grid.rows().table() == &plain.table && grid.rows().size() == manyRecords; });
    const std::vector<qint64> ids = idsOf(gridOf(rig.window(), plain.table));
    check(ids.size() == manyRecords, "the page holds every document");
    const QString plan = quickestPlainPlan(sql, plain.name, shownDocuments, plain.order, ids);
    QStandardItemModel screenful;
    copyScreenful(gridOf(rig.window(), plain.table), screenful);
    rig.desk().workspace.closeAll();

    std::vector<qint64> read;
    const auto closeAll = [&] { rig.desk().workspace.closeAll(); };
    const auto stockTable = [&] {
        read = sql.run(plan);
        auto* shown = new QTableView;
        shown->setModel(&screenful);
        rig.desk().workspace.open(shown);
    };
    const auto ourPage = [&] {
        untilShown([&] { rig.choose(menuItem); },
                   [&](const Grid& grid) { return showsPage(rig, grid, plain.table, ids); });
    };
    Figure figure = ratio(11, {ourPage, closeAll}, {[&] { untilPainted(stockTable); }, closeAll});
    check(read == ids, "the floor read the page's ids");
    figure.detail += ", " + planName(plan);
    return figure;
}

} // namespace

Figure correspondenceOpen()
{
    Rig rig(correspondence());
    PlainSql sql(correspondence());
    std::vector<std::pair<QString, Figure>> figures;
    for (int page = 0; page < 3; ++page)
        figures.emplace_back(pages[page].table.name(), openPage(rig, sql, page));
    return worstOf(figures);
}

Figure correspondenceSearch()
{
    Rig rig(correspondence());
    PlainSql sql(correspondence());
    // A part of a correspondent's name, in capitals: the search is blind to case.
    const QString text = sql.texts("SELECT post FROM post ORDER BY nfam LIMIT 1").front().mid(5, 4).toUpper();
    QStringList recipients;
    for (const char* column : {"pol", "doppol1", "doppol2", "doppol3", "doppol4"})
        recipients += plainContains(column, text);
    const QString liked = QString("SELECT _id FROM \"is\" NOT INDEXED WHERE %1 AND (%2) ORDER BY _id")
                              .arg(shownDocuments, recipients.join(" OR "));
    const std::vector<qint64> expected = sql.run(liked);
    check(!expected.empty() && expected.size() < manyRecords, "LIKE finds some of the outgoing documents by " + text);

    rig.open(menuItem);
    auto* tabs = rig.window().findChild<QTabWidget*>();
    check(tabs != nullptr, "the journal has pages");
    tabs->setCurrentIndex(1);
    Grid& grid = gridOf(rig.window(), is::table);
    // The search screen opens on the recipients; what is typed there is searched at "Поиск".
    const auto search = [&] {
        QTimer answering;
        QObject::connect(&answering, &QTimer::timeout, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                answering.stop();
                static_cast<QLineEdit&>(widgetIn(*dialog, "Текст поиска")).setText(text);
                buttonIn(*dialog, "Поиск").click();
            }
        });
        answering.start(0);
        buttonIn(rig.window(), "ПОИСК").click();
    };

    std::vector<qint64> read;
    const Figure figure = ratio(11,
                                {[&] {
                                     untilShown(search, [&](const Grid& shown) {
                                         return &shown == &grid && size_t(shown.rows().size()) == expected.size();
                                     });
                                 },
                                 [&] { grid.rows().show(noRow()); }},
                                {[&] { read = sql.run(liked); }});
    std::vector<qint64> found = idsOf(grid);
    std::ranges::sort(found);
    check(found == expected && read == expected, "the search finds the documents that LIKE finds");
    return {figure.value, figure.detail + QString(", %1 found by «%2»").arg(expected.size()).arg(text)};
}

} // namespace tarvel::bench
