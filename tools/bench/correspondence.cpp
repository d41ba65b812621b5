#include "data/correspondence.h"

#include "bench/rig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

// The correspondence journal over 100,000 documents of each kind: opened from the menu and each of its pages shown
// in turn, against plain SQL reading the same ids and stock tables showing a screenful; and the outgoing page's
// search among its five recipients, against plain SQL reading those columns.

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

/// What the journal shows on a page, and what plain SQL reads for it.
struct Shown {
    std::vector<qint64> ids;
    QString plan;
    std::unique_ptr<QStandardItemModel> screenful = std::make_unique<QStandardItemModel>();
};

QTabWidget& pagesOf(Rig& rig)
{
    auto* journal = rig.window().findChild<QWidget*>("vxis");
    auto* tabs = journal ? journal->findChild<QTabWidget*>() : nullptr;
    check(tabs && tabs->count() == 3, "the journal has its three pages");
    return *tabs;
}

/// The window closed on its first page, where it opens again.
void closeOnFirstPage(Rig& rig)
{
    if (rig.window().findChild<QWidget*>("vxis"))
        pagesOf(rig).setCurrentIndex(0);
    rig.desk().workspace.closeAll();
}

/// The first page from the menu, the others by their tabs.
void show(Rig& rig, int page)
{
    if (page == 0)
        rig.choose(menuItem);
    else
        pagesOf(rig).setCurrentIndex(page);
}

/// Each page shown once, with what it shows kept, and the window closed on its first page.
std::vector<Shown> shownPages(Rig& rig, PlainSql& sql)
{
    std::vector<Shown> shown(3);
    for (int page = 0; page < 3; ++page) {
        const PlainPage& plain = pages[page];
        const std::vector<qint64> all =
            sql.run(QString("SELECT _id FROM %1 WHERE %2 ORDER BY _id").arg(plain.name, shownDocuments));
        check(all.size() == manyRecords, "the page has every document of its kind");
        untilShown([&] { show(rig, page); },
                   [&](const Grid& grid) {
                       return &grid.rows().table() == &plain.table && grid.rows().size() == manyRecords;
                   });
        check(pagesOf(rig).currentIndex() == page, "the page is open to the user");
        const Grid& grid = gridOf(rig.window(), plain.table);
        shown[page].ids = idsOf(grid);
        check(shown[page].ids.size() == manyRecords, "the page holds every document");
        shown[page].plan = quickestPlainPlan(sql, plain.name, shownDocuments, plain.order, shown[page].ids);
        copyScreenful(grid, *shown[page].screenful);
    }
    closeOnFirstPage(rig);
    return shown;
}

double median(std::vector<double> times)
{
    std::ranges::sort(times);
    return times[times.size() / 2];
}

} // namespace

// A page is made when it is first shown, so the tabs count as much as the menu. Each step is timed as well, so that
// the detail tells the pages apart.
Figure correspondenceOpen()
{
    Rig rig(correspondence());
    PlainSql sql(correspondence());
    const std::vector<Shown> shown = shownPages(rig, sql);

    std::vector<double> ourSteps[3];
    std::vector<double> floorSteps[3];
    QElapsedTimer step;
    const auto timed = [&](std::vector<double>& steps, const std::function<void()>& action) {
        step.start();
        action();
        steps.push_back(double(step.nsecsElapsed()) / 1e6);
    };
    const auto closeAll = [&] { closeOnFirstPage(rig); };
    const auto ourPages = [&] {
        for (int page = 0; page < 3; ++page) {
            const auto showsThisPage = [&](const Grid& grid) {
                return showsPage(rig, grid, pages[page].table, shown[page].ids);
            };
            timed(ourSteps[page], [&] { untilShown([&] { show(rig, page); }, showsThisPage); });
        }
    };
    std::vector<qint64> read[3];
    const auto stockPages = [&] {
        auto* tabs = new QTabWidget;
        for (int page = 0; page < 3; ++page) {
            timed(floorSteps[page], [&] {
                read[page] = sql.run(shown[page].plan);
                auto* table = new QTableView;
                table->setModel(shown[page].screenful.get());
                untilPainted(
                    [&] {
                        tabs->addTab(table, pages[page].table.name());
                        if (page == 0)
                            rig.desk().workspace.open(tabs);
                        else
                            tabs->setCurrentIndex(page);
                    },
                    table);
            });
        }
    };
    Figure figure = ratio(11, {ourPages, closeAll}, {stockPages, closeAll});
    QStringList details{figure.detail};
    for (int page = 0; page < 3; ++page) {
        check(read[page] == shown[page].ids, "the floor read the page's ids");
        details += QString("%1 %2 ms against %3 ms, %4")
                       .arg(pages[page].table.name())
                       .arg(median(ourSteps[page]), 0, 'f', 1)
                       .arg(median(floorSteps[page]), 0, 'f', 1)
                       .arg(planName(shown[page].plan));
    }
    return {figure.value, details.join("; ")};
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
    pagesOf(rig).setCurrentIndex(1);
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

    qint64 bytes = 0;
    const auto readColumns = [&] {
        bytes = sql.read("SELECT _id, pol, doppol1, doppol2, doppol3, doppol4 FROM \"is\" NOT INDEXED WHERE "
                         + shownDocuments);
    };
    const Figure figure = ratio(11,
                                {[&] {
                                     untilShown(search, [&](const Grid& shown) {
                                         return &shown == &grid && size_t(shown.rows().size()) == expected.size();
                                     });
                                 },
                                 [&] { grid.rows().show(noRow()); }},
                                {readColumns});
    std::vector<qint64> found = idsOf(grid);
    std::ranges::sort(found);
    check(found == expected, "the search finds the documents that LIKE finds");
    check(bytes > 0, "the floor read the recipients");
    return {figure.value, figure.detail + QString(", %1 found by «%2»").arg(expected.size()).arg(text)};
}

} // namespace tarvel::bench
