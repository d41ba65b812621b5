#include "bench/rig.h"

#include <QDialog>
#include <QTimer>

// The entry into the employees over 10,000 of them, each with rows in the personnel-file tables that the reminders
// scan, and every one of the fourteen reminders switched on: from the menu item through each list that is due, each
// painted with its rows, to the journal painted after the first opening of the day, which recalculates every working
// employee's lengths of service; against plain SQL reading the same rows and writing the same lengths.

namespace tarvel::bench {

namespace {

const QString employeesItem = "Сотрудники";
constexpr int runs = 5;
constexpr int leadDays = 10;

QString monthAndDay(Date date)
{
    return date.iso().mid(5);
}

/// The birthdays from today on, within the lead days, 29 February taken as 28 February.
QString plainBirthdays(Date today)
{
    const QString day = "(CASE substr(drosh, 6, 5) WHEN '02-29' THEN '02-28' ELSE substr(drosh, 6, 5) END)";
    const Date last = today + leadDays;
    const QString from = monthAndDay(today);
    const QString to = monthAndDay(last);
    if (last.year() == today.year())
        return QString("%1 BETWEEN '%2' AND '%3'").arg(day, from, to);
    return QString("(%1 >= '%2' OR %1 <= '%3')").arg(day, from, to);
}

struct PlainCheck {
    QString list;
    QString table;
    QString where;
};

/// Each reminder as plain SQL, in the order of the entry.
std::vector<PlainCheck> plainChecks(Date today)
{
    const QString due = QString("'%1'").arg((today + leadDays).iso());
    const QString ours = "nfil = 1";
    const QString working = "NOT his AND duvol = '' AND trim(nfil) = '1'";
    const auto filledAndDue = [&](const QString& date) { return QString("%1 <> '' AND %1 <= %2").arg(date, due); };
    QStringList book;
    for (const char* date : {"entero", "nach", "okonch", "period1", "period2", "sanbak", "lor", "stomat", "stafil",
                             "priv1", "priv2", "priv3", "datt1"})
        book += filledAndDue(date);
    return {
        {"opsob", "sobit", ours + " AND NOT zak AND dat <= " + due},
        {"medobnap", "medob", ours + " AND NOT ned AND srokdsp <= " + due},
        {"mednap", "medk", ours + " AND NOT zak AND (" + book.join(" OR ") + ")"},
        {"attnap", "attest", ours + " AND NOT ned AND srok <= " + due},
        {"tbnap", "intb", ours + " AND " + filledAndDue("datsle")},
        {"otnap", "otpusk1", ours + " AND NOT ned AND nach <= " + due},
        {"povnap", "povkv", ours + " AND " + filledAndDue("datoksv")},
        {"pernap", "perepod", ours + " AND " + filledAndDue("datoksv")},
        {"dniron", "sotr", working + " AND drosh <> '' AND " + plainBirthdays(today)},
        {"regnap", "sotr", working + " AND " + filledAndDue("regsrok")},
        {"patnap", "sotr", working + " AND " + filledAndDue("patsrok")},
        {"pasnap", "sotr", working + " AND " + filledAndDue("dprz")},
        {"vodnap", "sotr", working + " AND " + filledAndDue("voditpo")},
        {"dognap", "sotr", working + " AND " + filledAndDue("sdtru")},
    };
}

QString statementOf(const PlainCheck& check)
{
    return QString("SELECT _id FROM \"%1\" NOT INDEXED WHERE _deleted = 0 AND %2 ORDER BY _id")
        .arg(check.table, check.where);
}

QString remindingFolder()
{
    const QString folder = dataFolder(sample::addEmployees, manyRecords);
    PlainSql sql(folder);
    QStringList switches;
    for (const char* pair : {"kl", "kl1", "kl2", "kl3", "kl4", "kl5", "kl6", "kl7"})
        switches += QString("%1 = 1, za%2 = %3").arg(pair, QString(pair).mid(2)).arg(leadDays);
    sql.run("UPDATE opomed SET " + switches.join(", "));
    switches.clear();
    for (const char* pair : {"kl", "kl1", "kl2", "kl3", "kl4", "kl5"})
        switches += QString("%1 = 1, kol%2 = %3").arg(pair, QString(pair).mid(2)).arg(leadDays);
    sql.run("UPDATE nap SET " + switches.join(", "));
    sql.run("UPDATE nast SET sta = 1");
    return folder;
}

} // namespace

Figure hrEntry()
{
    const QString folder = remindingFolder();
    PlainSql sql(folder);
    const std::vector<PlainCheck> checks = plainChecks(Clock().today());
    std::vector<QString> lists;
    std::vector<std::vector<qint64>> dueIds;
    for (const PlainCheck& check : checks) {
        std::vector<qint64> ids = sql.run(statementOf(check));
        if (!ids.empty()) {
            lists.push_back(check.list);
            dueIds.push_back(std::move(ids));
        }
    }
    const int employees = countOf(sql, "sotr", "_deleted = 0 AND NOT his AND duvol = ''");
    check(countOf(sql, "sotr", "_deleted = 0 AND NOT his") >= 10'000, "there are 10,000 employees");
    check(lists.size() >= 10, "most of the reminders have rows that are due");

    const QString working = "_deleted = 0 AND NOT his AND duvol = ''";
    const QStringList lengths{"stamsm", "staob", "stanep", "ifin", "nprz"};
    std::optional<Rig> rig;
    std::vector<std::vector<qint64>> listed;
    int recalculations = 0;
    const auto entry = [&] {
        listed.clear();
        untilShown([&] { rig->choose(employeesItem); },
                   [&](const Grid& grid) {
                       if (listed.size() == lists.size())
                           return rig->holds(grid) && grid.model()->rowCount() > 0;
                       if (grid.window()->objectName() != lists[listed.size()] || !endsAs(grid, dueIds[listed.size()]))
                           return false;
                       listed.push_back(idsOf(grid));
                       QTimer::singleShot(0, grid.window(),
                                          [window = grid.window()] { static_cast<QDialog*>(window)->accept(); });
                       return false;
                   });
        if (sql.texts("SELECT dd FROM ldds WHERE _deleted = 0") == QStringList{Clock().today().iso()}
            && countOf(sql, "sotr", working + " AND staob = ''") == 0)
            ++recalculations;
    };
    const auto startAnew = [&] {
        rig.reset();
        // As on the first opening of a day, when every length has grown by a day.
        sql.run("UPDATE ldds SET dd = ''");
        sql.run("UPDATE sotr SET " + lengths.join(" = '', ") + " = '' WHERE " + working);
        rig.emplace(folder);
    };
    // The floor writes the very lengths that the program wrote, kept aside, as any program that counts them must:
    // a row at a time, by one prepared statement in one transaction, with every page in memory.
    std::vector<QStringList> written;
    const auto blankAndKeep = [&] {
        written.clear();
        for (const QString& row : sql.texts("SELECT _id || char(9) || " + lengths.join(" || char(9) || ")
                                            + " FROM sotr WHERE " + working + " ORDER BY _id")) {
            QStringList values = row.split(u'\t');
            values.push_back(values.takeFirst()); // the id comes last, in the WHERE
            written.push_back(std::move(values));
        }
        sql.run("UPDATE sotr SET " + lengths.join(" = '', ") + " = '' WHERE " + working);
    };
    const QString writeBack = "UPDATE sotr SET " + lengths.join(" = ?, ") + " = ? WHERE _id = CAST(? AS INTEGER)";
    std::vector<std::vector<qint64>> read;
    const auto plain = [&] {
        read.clear();
        for (const PlainCheck& check : checks)
            if (std::vector<qint64> ids = sql.run(statementOf(check)); !ids.empty())
                read.push_back(std::move(ids));
        sql.read("SELECT * FROM sotr WHERE " + working);
        sql.read("SELECT * FROM intsta WHERE _deleted = 0");
        sql.run("BEGIN");
        sql.runEach(writeBack, written);
        sql.run("COMMIT");
    };
    sql.run("PRAGMA cache_size = -1000000");
    Figure figure = ratio(runs, {entry, startAnew}, {plain, blankAndKeep});
    check(listed == dueIds && read == dueIds, "each list shows the rows that plain SQL finds due");
    check(recalculations == runs, "each entry was the first of the day, which wrote every working employee's lengths");
    qint64 due = 0;
    for (const auto& ids : dueIds)
        due += qint64(ids.size());
    figure.detail += QString(", %1 lists of %2 rows due, over %3 employees").arg(lists.size()).arg(due).arg(employees);
    return figure;
}

} // namespace tarvel::bench
