#include "bench/rig.h"

#include <QDialog>
#include <QTimer>

// The first entry into the contracts when a third of 1,000,000 is due: the list of the ending ones opens before the
// journal.

namespace tarvel::bench {

namespace {

const QString contractsItem = "Договоры";

bool isTheReminder(const Grid& grid, const std::vector<qint64>& due)
{
    const Selection& rows = grid.rows();
    return grid.window()->objectName() == "proverd" && size_t(rows.size()) == due.size() && !due.empty()
           && rows.idAt(0) == due.front() && rows.idAt(rows.size() - 1) == due.back();
}

Trial pageDown(Grid& grid)
{
    return {[&grid] {
        const int before = grid.rows().currentIndex();
        untilShown([&] { press(grid, Qt::Key_PageDown); },
                   [&](const Grid& shown) { return &shown == &grid && grid.rows().currentIndex() > before; });
    }};
}

} // namespace

Figure due()
{
    const QString folder = dueContracts(millionRecords);
    PlainSql sql(folder);
    const QString plain = plainEndingContracts(sql, Clock().today(), "1");
    const std::vector<qint64> dueIds = sql.run(plain);
    check(dueIds.size() > millionRecords * 3 / 10, "about a third of the contracts is due");

    std::optional<Rig> rig;
    std::vector<qint64> listed;
    const auto firstEntry = [&] {
        untilShown([&] { rig->choose(contractsItem); },
                   [&](const Grid& grid) {
                       if (!isTheReminder(grid, dueIds))
                           return false;
                       // After this paint: what follows the list is not measured.
                       QTimer::singleShot(0, grid.window(), [&listed, &grid] {
                           stopTheClock();
                           listed = idsOf(grid);
                           static_cast<QDialog*>(grid.window())->accept();
                       });
                       return true;
                   });
    };
    const auto startAnew = [&] {
        rig.reset();
        rig.emplace(folder, true);
    };
    std::vector<qint64> read;
    Figure figure = ratio(5, {firstEntry, startAnew}, {[&] { read = sql.run(plain); }});
    check(listed == dueIds && read == dueIds, "the list shows the due contracts that plain SQL finds");
    figure.detail += QString(", %1 due").arg(dueIds.size());
    return figure;
}

Figure duePage()
{
    const QString folder = dueContracts(millionRecords);
    PlainSql sql(folder);
    const std::vector<qint64> dueIds = sql.run(plainEndingContracts(sql, Clock().today(), "1"));
    const int count = int(sql.run("SELECT count(*) FROM preddog WHERE _deleted = 0 AND NOT kll").front());
    Rig journal(folder);
    untilShown([&] { journal.choose(contractsItem); },
               [count](const Grid& grid) { return grid.rows().size() == count; });
    Grid& journalGrid = journal.grid();

    Rig reminding(folder, true);
    return inDialog([&] { reminding.choose(contractsItem); },
                    [&](QWidget& dialog) {
                        auto& list = static_cast<Grid&>(widgetIn(dialog, "Список записей"));
                        untilShown([] {},
                                   [&](const Grid& grid) { return &grid == &list && isTheReminder(grid, dueIds); });
                        Figure figure = ratio(9, pageDown(list), pageDown(journalGrid));
                        figure.detail += " for a page down in the list of due contracts and in the journal";
                        return figure;
                    },
                    "proverd");
}

} // namespace tarvel::bench
