/*
 * Appends stamped versions of a record to the record's own table and purges old ones; each
 * constant binds the fields of one table, so both methods serve either.
 */
#include "workstation/history.h"

#include "core/error.h"
#include "data/counterparties.h"
#include "data/hr.h"
#include "data/users.h"

namespace tarvel {

namespace {

QDateTime midnight(Date day)
{
    return day.toQDate().startOfDay();
}

bool othersHaveWorkedToday(const Workstation& ws)
{
    // Log rows without a user count as nobody's work.
    return ws.db.exists(from(syslog::table)
                            .where(syslog::dtime >= midnight(ws.today()) && syslog::dtime < midnight(ws.today() + 1))
                            .where(!isEmpty(syslog::usr) && !beginsWith(syslog::usr, ws.user.ispp7)));
}

} // namespace

const History employeeVersions{sotr::his, sotr::datizm, sotr::user1, sotr::levv};
const History counterpartyVersions{prdspka::his, prdspka::datt, prdspka::user1, prdspka::levv};

RowId History::save(Workstation& ws, const Values& values) const
{
    const Values stamp{{his, true}, {savedAt, ws.clock.now()}, {user1, ws.user.usid}, {levv, ws.user.lev}};
    return ws.db.insert(his.table(), values + stamp);
}

void History::purge(Workstation& ws, int daysKept, const Filter& which) const
{
    // The cut falls at a midnight: on 31 March with 30 days kept, a version of 1 March 00:00 goes
    // and one saved later that day stays.
    const Query old = from(his.table()).where(his && which && savedAt <= midnight(ws.today() - daysKept));
    if (!ws.db.exists(old))
        return;
    ws.db.removeAll(old);
    if (!othersHaveWorkedToday(ws))
        tolerate([&] { ws.db.upkeep().pack(his.table()); });
}

} // namespace tarvel
