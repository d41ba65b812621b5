#include "bench/rig.h"
#include "core/money.h"
#include "data/counterparties.h"
#include "store/background_work.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>

// Counterparties and contracts. The floors say NOT INDEXED where a scan in the order of the file is the quickest way.

namespace tarvel::bench {

namespace {

QString manyContracts()
{
    return dataFolder(sample::addContracts, manyRecords);
}

/// Typing the "г" of "Торг".
Figure lastKeystroke(QWidget& picker, PlainSql& sql)
{
    auto& box = static_cast<QLineEdit&>(widgetIn(picker, "Поиск"));
    auto& grid = static_cast<Grid&>(widgetIn(picker, "Список записей"));
    const auto beforeIt = [&] {
        box.setText("тор");
        grid.rows().show(noRow());
    };
    // In each spelling, for the check; the floor is one LIKE, as a plain search would be.
    const std::vector<qint64> liked =
        sql.run("SELECT _id FROM prdspka NOT INDEXED WHERE _deleted = 0 AND NOT his AND ("
                + plainContains("namek", "Торг") + " OR " + plainContains("inn", "Торг") + ")");
    size_t likedOnce = 0;
    const auto like = [&] {
        likedOnce = sql.run("SELECT _id FROM prdspka NOT INDEXED WHERE _deleted = 0 AND NOT his "
                            "AND (namek LIKE '%Торг%' OR inn LIKE '%Торг%')")
                        .size();
    };
    const auto typeIt = [&] {
        untilShown([&] { press(box, Qt::Key_A, "г"); },
                   [&](const Grid& shown) { return &shown == &grid && size_t(grid.rows().size()) == liked.size(); });
    };
    const Figure figure = ratio(11, {typeIt, beforeIt}, {like});
    std::vector<qint64> found = idsOf(grid);
    std::ranges::sort(found);
    check(likedOnce > 0 && found == liked, "the search finds the rows that LIKE finds");
    return figure;
}

} // namespace

Figure pick()
{
    const QString folder = dataFolder(sample::addCounterparties, manyRecords);
    Rig rig(folder);
    PlainSql sql(folder);
    return inDialog([&] { rig.desk().links.predspk1(); }, [&](QWidget& picker) { return lastKeystroke(picker, sql); });
}

Figure totals()
{
    Rig rig(manyContracts());
    PlainSql sql(manyContracts());
    rig.open("Договоры");
    std::vector<qint64> plain;
    const auto plainTotals = [&] {
        plain =
            sql.run("SELECT sum(summa * (ndohras = '1')), sum(nds * (ndohras = '1')), sum(summa * (ndohras = '2')), "
                    "sum(nds * (ndohras = '2')) FROM preddog NOT INDEXED WHERE _deleted = 0 AND NOT kll AND reg AND "
                    "datzak <> ''");
    };
    // The journal's selections, a screen of its own beside the menu, from their first criteria: the registered
    // contracts.
    untilIdle([&] { buttonIn(rig.window(), "Аналитика").click(); });
    QWidget* dialog = nullptr;
    for (QWidget* screen : QApplication::topLevelWidgets())
        if (screen->isVisible() && screen->objectName() == "analit")
            dialog = screen;
    check(dialog != nullptr, "the selections of the journal opened");
    QAbstractButton& calculate = buttonIn(*dialog, "Расчитать сумму");
    const auto shown = [dialog](const QString& box) {
        const QString text = widgetIn(*dialog, box).property("text").toString();
        return Money::parse(text).value_or(Money::fromKopecks(-1)).kopecks();
    };
    // Summed on a thread of their own: the run ends when the sums are shown, once that work is over.
    const auto ourTotals = [&] {
        untilIdle([&] { calculate.click(); });
        turnUntil([] { return BackgroundWork::inProgress() == 0; }, QDeadlineTimer(60'000));
        untilIdle([] {});
    };
    const Figure figure = ratio(9, {ourTotals}, {plainTotals});
    check(plain.size() == 4 && shown("Доходная часть") == plain[0] && shown("Расходная часть") == plain[2],
          "the selections show the totals that plain SQL sums");
    return figure;
}

Figure leave(const QString& party, const Field<QString>& written, const QString& box)
{
    const QString folder = manyContracts(); // a count of a counterparty's contracts must not be taken at each write
    Rig rig(folder);
    PlainSql sql(folder);
    rig.open("Контрагенты");
    const RowId shown = rig.desk().db.first(rowsWith(prdspka::nsdel, party).where(!prdspka::his)).id();
    check(rig.grid().rows().moveToRow(shown), "the journal shows a counterparty of that kind");
    return inDialog(
        [&] { buttonIn(rig.window(), "Изменить карточку").click(); },
        [&](QWidget& card) {
            QWidget& field = widgetIn(card, box);
            const auto typeLetter = [&] {
                rig.grid().rows().refresh(); // takes in the floor's write, as another workstation's would be
                field.setFocus();
                press(field, Qt::Key_End);
                press(field, Qt::Key_A, "а");
            };
            int commits = 0;
            const auto commit = [&] {
                sql.run(QString("UPDATE prdspka SET kpp = '%1' WHERE _id = %2").arg(++commits).arg(shown));
            };
            const Figure figure =
                ratio(21, {[&] { untilIdle([&] { press(field, Qt::Key_Tab); }); }, typeLetter}, {commit});
            check(rig.desk().db.row(prdspka::table, shown)[written] == field.property("text"), "the field was written");
            return figure;
        });
}

Figure leaveName()
{
    return leave(prdspka::person, prdspka::namek, "ФИО");
}

Figure leaveField()
{
    return leave(prdspka::company, prdspka::okved, "ОКВЭД");
}

Figure stepWithCounts()
{
    return plainStepThrough("Договоры", sample::addContracts, "preddog");
}

Figure stepWithCountsGrowth()
{
    return stepThrough("Договоры", sample::addContracts);
}

} // namespace tarvel::bench
