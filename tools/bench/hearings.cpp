#include "data/hearings.h"

#include "bench/rig.h"
#include <QStandardItemModel>
#include <QTableView>

// The schedule of hearings over 100,000 of them: moving to a period of a month shows its hearings in the order of
// their days, against plain SQL reading the same ids in the same order and a stock table painting a screenful.

namespace tarvel::bench {

namespace {

/// The grid of the schedule that shows the rows of this table.
Grid& gridOf(QWidget& window, const Table& table)
{
    for (Grid* grid : window.findChildren<Grid*>()) {
        if (grid->isVisible() && &grid->rows().table() == &table)
            return *grid;
    }
    check(false, "the schedule shows " + table.name());
    throw std::logic_error("unreachable");
}

QString plainHearingsOf(int period)
{
    return QString("SELECT _id FROM yskras WHERE _deleted = 0 AND nnn = %1 ORDER BY dat, _id").arg(period);
}

} // namespace

Figure hearings()
{
    const QString folder = dataFolder(sample::addHearings, manyRecords);
    PlainSql sql(folder);
    Rig rig(folder);
    rig.open("Слушания");
    Grid& periods = gridOf(rig.window(), yskint::table);
    Grid& shown = gridOf(rig.window(), yskras::table);
    const int month = periods.rows().size() / 2;
    const int period = periods.rows().at(month)[yskint::nn];
    const int other = periods.rows().at(month - 1)[yskint::nn];
    const std::vector<qint64> expected = sql.run(plainHearingsOf(period));
    const std::vector<qint64> before = sql.run(plainHearingsOf(other));
    check(expected.size() > 500 && !before.empty(), "a month holds hundreds of hearings, and the month before some");

    untilShown([&] { periods.rows().moveTo(month); }, [&](const Grid& grid) { return &grid == &shown; });
    QStandardItemModel screenful;
    copyScreenful(shown, screenful);
    QTableView stock;
    stock.setModel(&screenful);
    stock.resize(shown.size());

    std::vector<qint64> read;
    const Figure figure =
        ratio(11,
              {[&] {
                   untilShown([&] { periods.rows().moveTo(month); },
                              [&](const Grid& grid) { return &grid == &shown && endsAs(grid, expected); });
               },
               [&] {
                   untilShown([&] { periods.rows().moveTo(month - 1); },
                              [&](const Grid& grid) { return &grid == &shown && endsAs(grid, before); });
               }},
              {[&] {
                   untilPainted([&] {
                       read = sql.run(plainHearingsOf(period));
                       stock.show();
                   });
               },
               [&] { stock.hide(); }});
    check(idsOf(shown) == expected && read == expected, "the schedule shows the month's hearings that plain SQL reads");
    return {figure.value, figure.detail + QString(", %1 hearings in the month").arg(expected.size())};
}

} // namespace tarvel::bench
