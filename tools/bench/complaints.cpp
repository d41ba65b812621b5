/*
 * Times a restricted user's entry into the complaints, up to the reminder list, against plain SQL
 * that selects the same ids. Each entry uses up its rig, so startAnew builds another for the next
 * trial, and the ids from both sides are compared at the end.
 */
#include "bench/rig.h"

#include <QTimer>

// The first entry into the complaints over 100,000 of them, for a user who sees only their own: the scan at the menu
// item and the reminder list of the few that are due.

namespace tarvel::bench {

namespace {

const QString complaintsItem = "Жалобы";
constexpr int leadDays = 3;

QString dueComplaintsFolder()
{
    const QString folder = dataFolder(sample::addComplaints, manyRecords);
    // The same leadDays goes into the plain query, so both sides look equally far ahead.
    PlainSql(folder).run(QString("UPDATE prover SET kl3 = 1, shal = %1").arg(leadDays));
    return folder;
}

/// What the reminder lists, in the order of entry.
QString plainDueComplaints(const User& user, Date today)
{
    QStringList names{"'" + user.ispp7.trimmed() + "'"};
    // A blank group is left out, since '' in the list would match every complaint with an empty
    // pop field.
    if (!user.grupper.trimmed().isEmpty())
        names += "'" + user.grupper.trimmed() + "'";
    const QString among = "IN (" + names.join(", ") + ")";
    // An empty srok sorts before any date and would pass the upper bound, hence its own test. The
    // bound is inclusive: on 10 May, 3 days ahead takes in 13 May and everything overdue.
    return QString("SELECT _id FROM shall NOT INDEXED WHERE _deleted = 0 AND NOT zakr AND srok <> '' AND srok <= '%1' "
                   "AND (trim(pop1) %2 OR trim(pop2) %2 OR trim(pop3) %2 OR trim(pop4) %2 OR trim(pop5) %2) "
                   "ORDER BY _id")
        .arg((today + leadDays).iso(), among);
}

bool isTheReminder(const Grid& grid, const std::vector<qint64>& due)
{
    return grid.window()->objectName() == "prover" && endsAs(grid, due);
}

} // namespace

Figure complaints()
{
    const QString folder = dueComplaintsFolder();
    PlainSql sql(folder);
    std::optional<Rig> rig;
    const auto startAnew = [&] {
        rig.reset();
        rig.emplace(folder, Entrant{.isRestricted = true});
        rig->desk().rights.complaints.noReminder = false;
    };
    startAnew();
    const QString plain = plainDueComplaints(rig->desk().user, Clock().today());
    const std::vector<qint64> dueIds = sql.run(plain);
    const int all = countOf(sql, "shall", "_deleted = 0");
    // Of 100,000 complaints, between 1 and 1,999 may be due.
    check(!dueIds.empty() && dueIds.size() < size_t(all / 50), "a few complaints are due to this user");

    std::vector<qint64> listed;
    const auto firstEntry = [&] {
        untilShown([&] { rig->choose(complaintsItem); },
                   [&](const Grid& grid) {
                       if (!isTheReminder(grid, dueIds))
                           return false;
                       // The zero timer waits for the event loop, so the clock stops after this
                       // callback has returned.
                       QTimer::singleShot(0, grid.window(), [&listed, &grid] {
                           stopTheClock();
                           listed = idsOf(grid);
                       });
                       return true;
                   });
    };
    std::vector<qint64> read;
    Figure figure = ratio(9, {firstEntry, startAnew}, {[&] { read = sql.run(plain); }});
    check(listed == dueIds && read == dueIds, "the list shows the due complaints that plain SQL finds");
    figure.detail += QString(", %1 of %2 due").arg(dueIds.size()).arg(all);
    return figure;
}

} // namespace tarvel::bench
