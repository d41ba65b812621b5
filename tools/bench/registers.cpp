#include "bench/rig.h"
#include "contracts/rules/deadlines.h"
#include "core/money.h"
#include "data/counterparties.h"
#include "data/users.h"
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

/// A day before any of the sample's deadlines.
struct EarlyClock : Clock {
    QDateTime now() const override { return {QDate(1950, 1, 10), QTime(9, 0)}; }
};

/// The four scans as the signed-in user of `folder` makes them, on a day that `clock` gives.
class ReminderScans {
public:
    ReminderScans(const QString& folder, const Clock& clock)
        : m_db(folder + "/lusam.dbc", wholeSchema()), m_ws(m_db, Release::V29, clock, m_launcher)
    {
        m_ws.signIn(m_db.first(login9::users()), {});
        m_ws.user.svrsv = true;
    }

    std::vector<Query> scans() const
    {
        using namespace contracts;
        return {endingContracts(m_ws), overdueApprovals(m_ws), duePayments(m_ws), dueAgreements(m_ws)};
    }
    const Store& db() const { return m_db; }
    const User& user() const { return m_ws.user; }

private:
    Store m_db;
    Launcher m_launcher;
    Workstation m_ws;
};

/// Nothing is due: each scan reads through its table to find no first row.
Figure nothingDue()
{
    PlainSql sql(manyContracts());
    // A contract paid monthly is due in any year.
    sql.run("UPDATE preddog SET zakr = 1 WHERE substr(dataok, 9) BETWEEN '10' AND '15'");
    const EarlyClock clock;
    const ReminderScans ours(manyContracts(), clock);
    const auto ourScans = [&] {
        for (const Query& scan : ours.scans())
            check(!ours.db().first(scan), "nothing is due");
    };
    const auto plainScans = [&, scans = plainContractReminders(sql, clock.today(), plainVisible(ours.user()))] {
        for (const PlainReminder& reminder : scans)
            check(sql.run(reminder.scan + " LIMIT 1").empty(), "nothing is due");
    };
    return ratio(9, {ourScans, {}, false}, {plainScans});
}

/// About a third of the contracts is due: each scan reads every due id.
Figure manyDue()
{
    const QString folder = dueContracts(manyRecords);
    PlainSql sql(folder);
    const Clock clock;
    const ReminderScans ours(folder, clock);
    std::vector<std::vector<qint64>> ourIds;
    std::vector<std::vector<qint64>> plainIds;
    const auto ourScans = [&] {
        ourIds.clear();
        for (const Query& scan : ours.scans())
            ourIds.push_back(ours.db().ids(scan));
    };
    const auto plainScans = [&, scans = plainContractReminders(sql, clock.today(), plainVisible(ours.user()))] {
        plainIds.clear();
        for (const PlainReminder& reminder : scans)
            plainIds.push_back(sql.run(reminder.scan));
    };
    Figure figure = ratio(9, {ourScans, {}, false}, {plainScans});
    check(ourIds == plainIds, "the scans find the ids that plain SQL finds");
    check(plainIds.front().size() > manyRecords / 100, "many contracts are due to this user");
    figure.detail += QString(", %1 contracts due").arg(plainIds.front().size());
    return figure;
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

Figure reminders()
{
    return worstOf({{"nothing due", nothingDue()}, {"a third due", manyDue()}});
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
        const QDeadlineTimer patience(60'000);
        while (BackgroundWork::inProgress() > 0 && !patience.hasExpired())
            QCoreApplication::processEvents();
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
