/*
 * Builds and runs the floors that the bench holds the program to: the office suite started
 * directly, and SQL text for stock SQLite. The contains, visibility and reminder builders only put
 * statements together, reading settings where a date depends on them, and leave the timing to the
 * caller. The plan search does run its candidates, since a plan counts only when it gives the
 * expected ids in the expected order. Arguments go into the SQL as text, so table, column and key
 * names must be valid there as they stand.
 */
#include "bench/rig.h"
#include "contracts/rules/deadlines.h"
#include "data/contract_directories.h"
#include "workstation/user.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

// Plain SQL that does what the program does, and the quickest way for stock SQLite to do it.

namespace tarvel::bench {

namespace {

/// The texts that a case-blind search of `text` matches: stock SQLite's LIKE folds the case of Latin letters only.
QStringList inEitherCase(const QString& text)
{
    // Starts from one empty spelling and doubles the list at each letter that has two cases:
    // "Торг" gives 16 spellings, "Т1" gives two. The length of the text therefore decides the size
    // of the statement.
    QStringList spellings{QString()};
    for (const QChar letter : text) {
        QStringList longer;
        for (const QString& spelling : spellings) {
            longer += spelling + letter.toLower();
            if (letter.toUpper() != letter.toLower())
                longer += spelling + letter.toUpper();
        }
        spellings = longer;
    }
    spellings.removeDuplicates();
    return spellings;
}

} // namespace

// Throws through check() unless the suite ends normally within two minutes and the .doc is there.
// The file is looked for as well because the suite can exit with 0 without having converted
// anything. For "a.b.docx" the name expected is "a.b.doc".
void convertPlainly(const QString& path, const QString& folder)
{
    // A settings folder of its own, kept from run to run as the program keeps its own.
    static const QString profile = QDir().absoluteFilePath("plain-office-profile");
    QString program = QStandardPaths::findExecutable("soffice");
    if (program.isEmpty())
        program = QStandardPaths::findExecutable("libreoffice");
    check(!program.isEmpty(), "the office suite is installed");
    QProcess suite;
    suite.start(program, {"-env:UserInstallation=" + QString::fromUtf8(QUrl::fromLocalFile(profile).toEncoded()),
                          "--headless", "--norestore", "--nolockcheck", "--convert-to", "doc:MS Word 97", "--outdir",
                          folder, QFileInfo(path).absoluteFilePath()});
    check(suite.waitForFinished(120'000) && suite.exitStatus() == QProcess::NormalExit && suite.exitCode() == 0
              && QFileInfo::exists(QDir(folder).filePath(QFileInfo(path).completeBaseName() + ".doc")),
          "the office suite converted the file");
}

QString plainContains(const QString& column, const QString& text)
{
    // One LIKE for each spelling, joined by OR. The parentheses let the caller put AND before or
    // after the result.
    QStringList terms;
    for (const QString& spelling : inEitherCase(text))
        terms += QString("%1 LIKE '%%2%'").arg(column, spelling);
    return "(" + terms.join(" OR ") + ")";
}

bool endsAs(const Grid& grid, const std::vector<qint64>& ids)
{
    // Compares the count, the first id and the last id, not the ids between them. An empty list
    // never passes, so a floor that found nothing cannot agree with an empty grid.
    const Selection& rows = grid.rows();
    return size_t(rows.size()) == ids.size() && !ids.empty() && rows.idAt(0) == ids.front()
           && rows.idAt(rows.size() - 1) == ids.back();
}

std::vector<qint64> endsOf(const std::vector<qint64>& ids)
{
    // The ids 4, 9, 12 become 3, 4, 12. An empty list becomes the single number 0, as it has no
    // ends to tell.
    return ids.empty() ? std::vector<qint64>{0} : std::vector<qint64>{qint64(ids.size()), ids.front(), ids.back()};
}

namespace {

/// The terms of an index as its statement gives them, such as `CAST(fullnom AS INTEGER), "fullnom_key", _id`.
QString termsOf(const QString& createIndex)
{
    // Counts parentheses from the first one after ON, so that the one closing a CAST does not end
    // the list: the depth goes 1, 2, 1, 0. A WHERE of a partial index stands after the last one
    // and is left out. Without an opening parenthesis the result is empty.
    const qsizetype open = createIndex.indexOf('(', createIndex.indexOf(" ON "));
    int depth = 0;
    for (qsizetype at = open; open >= 0 && at < createIndex.size(); ++at) {
        depth += createIndex[at] == '(' ? 1 : createIndex[at] == ')' ? -1 : 0;
        if (depth == 0)
            return createIndex.mid(open + 1, at - open - 1);
    }
    return {};
}

/// The statements by which stock SQLite can read the ids of `table` that pass `where`, ordered by `key` and then by
/// id: a scan in the order of the file, the planner's own choice, and each index of the table that begins with the
/// key. An index of another key that happens to give the same order on the sample does other work.
QStringList plainPlans(PlainSql& sql, const QString& table, const QString& where, const QString& key)
{
    // Only the table and the condition are filled in here; %3 and %4 stay open for the index
    // clause and the order of each plan.
    const QString select = QString("SELECT _id FROM %1 %3 WHERE %2 ORDER BY %4, _id").arg(table, where);
    QStringList plans{select.arg("NOT INDEXED", key), select.arg("", key)};
    // Indexes that SQLite makes itself for UNIQUE and PRIMARY KEY have no statement, so there are
    // no terms to read from them.
    for (const QString& index : sql.texts(QString("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name "
                                                  "= '%1' AND sql IS NOT NULL")
                                              .arg(table))) {
        const QString terms =
            termsOf(sql.texts(QString("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(index)).value(0));
        // The comma keeps a key from matching a longer name that begins with it. Quotes are
        // dropped for the comparison only; the plan orders by the terms as the index spells them,
        // so that SQLite can take the order from the index without sorting.
        const QString unquoted = QString(terms).remove(u'"');
        if (unquoted.startsWith(key + ',') || unquoted == key)
            plans += select.arg("INDEXED BY \"" + index + '"', terms);
    }
    return plans;
}

double secondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

QString quickestPlainPlan(PlainSql& sql, const QString& table, const QString& where, const QString& key,
                          const std::vector<qint64>& ids)
{
    QString quickest;
    double best = std::numeric_limits<double>::max();
    for (const QString& plan : plainPlans(sql, table, where, key)) {
        // Stays empty when the statement fails, as INDEXED BY does where SQLite cannot use that
        // index. An empty result equals no list of ids, so such a plan drops out.
        std::optional<std::vector<qint64>> found;
        const double seconds = secondsOf([&] { found = sql.tryRun(plan); });
        if (found == ids && seconds < best) {
            quickest = plan;
            best = seconds;
        }
    }
    check(!quickest.isEmpty(), "plain SQL reads the ids of " + table + " in the grid's order by " + key);
    return quickest;
}

QString planName(const QString& plan)
{
    // Drops the first four words, SELECT _id FROM and the table, and leaves what stands before
    // WHERE, such as NOT INDEXED. The planner's own plan has nothing there.
    const QString how = plan.section(" WHERE ", 0, 0).section(' ', 4);
    return how.isEmpty() ? "the planner's plan" : how;
}

int countOf(PlainSql& sql, const QString& table, const QString& where)
{
    return int(sql.run(QString("SELECT count(*) FROM %1 WHERE %2").arg(table, where)).front());
}

QString plainEndingContracts(PlainSql& sql, Date today, const QString& visible)
{
    const Date horizon = today + int(sql.run("SELECT dog FROM prover").front());
    // Monthly contracts are chosen by the day of the month alone, so the days that fall due by the
    // horizon are worked out once here and not for each row.
    QStringList days;
    for (int day = 1; day <= 31; ++day) {
        if (contracts::monthlyDueDate(day, today) <= horizon)
            days += QString::number(day);
    }
    // In '%1%' the first sign belongs to the marker, so the pattern is monthlyTerms followed by a
    // wildcard. Characters 9 and 10 of an ISO date are its day: "2024-03-15" gives 15. Other rows
    // compare the dates as text, which for ISO dates is their order in time.
    return QString("SELECT _id FROM preddog NOT INDEXED WHERE _deleted = 0 AND NOT zakr AND dataok <> '' AND CASE "
                   "WHEN usop LIKE '%1%' THEN CAST(substr(dataok, 9, 2) AS INTEGER) IN (%2) ELSE dataok <= '%3' END "
                   "AND %4 ORDER BY _id")
        .arg(monthlyTerms, days.join(", "), horizon.iso(), visible);
}

QString plainVisible(const User& user)
{
    const QString names = "('" + user.ispp7 + "', '" + user.grupper + "')";
    return QString("(pop1 IN %1 OR pop2 IN %1 OR pop3 IN %1 OR pop4 IN %1 OR pop5 IN %1)").arg(names);
}

QString plainVisibleBySets(PlainSql& sql, const User& user, const QString& table)
{
    const QString bySets =
        QString("_slotset IN (SELECT _id FROM _slotsets_%1 WHERE %2)").arg(table, plainVisible(user));
    // Compares the two counts, not the rows themselves, before the shorter condition is used as a
    // floor.
    check(countOf(sql, table, bySets) == countOf(sql, table, plainVisible(user)),
          "the sets of names choose the rows that the names do");
    return bySets;
}

std::vector<PlainReminder> plainContractReminders(PlainSql& sql, Date today, const QString& visible)
{
    const auto horizon = [&](const QString& leadDays) {
        return (today + int(sql.run("SELECT " + leadDays + " FROM nst1").front())).iso();
    };
    // The NOT INDEXED holds for the child table only; SQLite may still look up the parent contract
    // through an index. A child row passes only if such a contract exists, is not deleted, has kll
    // unset and is visible.
    const auto childScan = [&](const QString& table, const QString& due) {
        return QString("SELECT _id FROM %1 NOT INDEXED WHERE _deleted = 0 AND %2 AND EXISTS (SELECT 1 FROM preddog "
                       "WHERE _deleted = 0 AND nreg = %1.nnreg AND NOT kll AND %3) ORDER BY _id")
            .arg(table, due, visible);
    };
    const auto isOn = [&](const QString& table, const QString& switched) {
        return sql.run(QString("SELECT %1 FROM %2").arg(switched, table)).front() != 0;
    };
    // Each statement is built whether or not its reminder is switched on; the last value tells
    // which it is. For dss the days are added to the row's own date: dn1 of 2024-03-01 with dney
    // 10 comes up from 2024-03-11.
    return {
        {"proverd", plainEndingContracts(sql, today, visible), isOn("prover", "kl1")},
        {"napds",
         childScan("dss", QString("NOT sogl AND dn1 <> '' AND date(dn1, dney || ' days') <= '%1'").arg(today.iso())),
         isOn("nst1", "kl1")},
        {"napo", childScan("prddopp", QString("NOT kl AND datt <> '' AND datt <= '%1'").arg(horizon("kdn0"))),
         isOn("nst1", "kl")},
        {"napdop", childScan("prddops", QString("NOT kl AND datt1 <> '' AND datt1 <= '%1'").arg(horizon("kdn10"))),
         isOn("nst1", "kl10")},
    };
}

} // namespace tarvel::bench
