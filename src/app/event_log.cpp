/*
 * Builds the filters that pick entries from the event log, and clears its older rows.
 */
#include "app/event_log.h"

#include "data/users.h"

namespace tarvel::app {

Filter activeEntries(const Store& db, Date day)
{
    const Query ofTheDay =
        from(syslog::table).where(between(syslog::dtime, day.toQDate().startOfDay(), day.toQDate().endOfDay()));

    QHash<QString, QDateTime> lastExit;
    // Read in order of time, so a later exit overwrites the user's earlier one and the last
    // remains.
    for (const Row& exit : db.rows(ofTheDay.where(sameName(syslog::inout, exitEvent)).orderedBy(syslog::dtime)))
        lastExit[exit.text(syslog::usr)] = exit[syslog::dtime];

    std::vector<RowId> active;
    for (const Row& entry : db.rows(ofTheDay.where(sameName(syslog::inout, entryEvent)))) {
        const auto exit = lastExit.constFind(entry.text(syslog::usr));
        // With an exit at 12:00, an entry at 9:00 is closed and one at 13:00 active; at equal
        // times the entry counts as active.
        if (exit == lastExit.cend() || *exit <= entry[syslog::dtime])
            active.push_back(entry.id());
    }
    return hasIdAmong(syslog::table, active);
}

Filter eventsMentioning(const QString& text)
{
    if (text.trimmed().isEmpty())
        return everyRow();
    return contains(syslog::usr, text) || contains(syslog::inout, text) || contains(asText(syslog::dtime), text);
}

void clearEventLog(Store& db, Date day)
{
    db.transaction([&] {
        // Events of `day` itself stay, as the comparison is strict.
        db.removeAll(from(syslog::table).where(day.isEmpty() ? everyRow() : dateOf(syslog::dtime) < day));
        db.upkeep().pack(syslog::table);
    });
}

} // namespace tarvel::app
