#include "bench/rig.h"
#include "contracts/rules/deadlines.h"
#include "contracts/rules/totals.h"
#include "data/counterparties.h"
#include "data/users.h"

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

QStringList plainReminderScans(const User& user)
{
    const QString visible = QString("(pop1 IN %1 OR pop2 IN %1 OR pop3 IN %1 OR pop4 IN %1 OR pop5 IN %1)")
                                .arg("('" + user.ispp7 + "', '" + user.grupper + "')");
    const auto childScan = [&](const QString& table, const QString& due) {
        return QString("SELECT _id FROM %1 NOT INDEXED WHERE _deleted = 0 AND %2 AND EXISTS (SELECT 1 FROM preddog "
                       "WHERE _deleted = 0 AND nreg = %1.nnreg AND NOT kll AND %3) LIMIT 1")
            .arg(table, due, visible);
    };
    return {
        "SELECT _id FROM preddog NOT INDEXED WHERE _deleted = 0 AND NOT zakr AND dataok <> '' AND CASE WHEN usop LIKE "
        "'ЕЖЕМЕСЯЧНО%' "
        "THEN substr(dataok, 9) BETWEEN '10' AND '15' ELSE dataok <= '1950-01-15' END AND "
            + visible + " LIMIT 1",
        childScan("dss", "NOT sogl AND dn1 <> '' AND date(dn1, dney || ' days') <= '1950-01-10'"),
        childScan("prddopp", "NOT kl AND datt <> '' AND datt <= '1950-01-15'"),
        childScan("prddops", "NOT kl AND datt1 <> '' AND datt1 <= '1950-01-15'"),
    };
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
    size_t liked = 0;
    const auto like = [&] {
        liked = sql.run("SELECT _id FROM prdspka NOT INDEXED WHERE _deleted = 0 AND NOT his "
                        "AND (namek LIKE '%Торг%' OR inn LIKE '%Торг%')")
                    .size();
    };
    const Figure figure = ratio(11, {[&] { untilPainted([&] { press(box, Qt::Key_A, "г"); }); }, beforeIt}, {like});
    check(liked > 0 && size_t(grid.rows().size()) >= liked, "the search finds what LIKE finds");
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
    PlainSql sql(manyContracts());
    // A contract paid monthly is due in any year.
    sql.run("UPDATE preddog SET zakr = 1 WHERE substr(dataok, 9) BETWEEN '10' AND '15'");
    Store db(manyContracts() + "/lusam.dbc", wholeSchema());
    const EarlyClock clock;
    Launcher launcher;
    Workstation ws(db, Release::V29, clock, launcher);
    ws.signIn(db.first(login9::users()), {});
    ws.user.svrsv = true;

    using namespace contracts;
    const auto ourScans = [&] {
        for (const auto scan : {endingContracts, overdueApprovals, duePayments, dueAgreements})
            check(!db.first(scan(ws)), "nothing is due");
    };
    const auto plainScans = [&, scans = plainReminderScans(ws.user)] {
        for (const QString& scan : scans)
            check(sql.run(scan).empty(), "nothing is due");
    };
    return ratio(9, {ourScans}, {plainScans});
}

Figure totals()
{
    Rig rig(manyContracts());
    PlainSql sql(manyContracts());
    contracts::Totals ours;
    std::vector<qint64> plain;
    const auto ourTotals = [&] {
        ours = contracts::totalsOf(rig.desk().db, contracts::selectedContracts(rig.desk(), {}));
    };
    const auto plainTotals = [&] {
        plain =
            sql.run("SELECT sum(summa * (ndohras = '1')), sum(nds * (ndohras = '1')), sum(summa * (ndohras = '2')), "
                    "sum(nds * (ndohras = '2')) FROM preddog NOT INDEXED WHERE _deleted = 0 AND NOT kll AND reg AND "
                    "datzak <> ''");
    };
    const Figure figure = ratio(9, {ourTotals}, {plainTotals});
    check(plain
              == std::vector{ours.income.amount.kopecks(), ours.income.vat.kopecks(), ours.expense.amount.kopecks(),
                             ours.expense.vat.kopecks()},
          "both give the same totals");
    return figure;
}

Figure leave(const QString& party, const Field<QString>& written, const QString& box)
{
    const QString folder = manyContracts(); // a count of a counterparty's contracts must not be taken at each write
    Rig rig(folder);
    PlainSql sql(folder);
    rig.desk().isFirstTime("counterparties"); // the reminder would wait for a person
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
    return stepThrough("Договоры", sample::addContracts);
}

} // namespace tarvel::bench
