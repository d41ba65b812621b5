/*
 * Finds the account, checks its password, reads its rights and records the entry, then hands back
 * a verdict. Only admit() changes the workstation, so the steps before it can run on a worker with
 * a store of their own. A stop request ends such a run as abandoned.
 */
#include "app/sign_in.h"

#include "app/accounts.h"
#include "app/event_log.h"
#include "core/error.h"
#include "data/settings.h"
#include "data/users.h"
#include "platform/secrets.h"

#include <QSysInfo>

namespace tarvel::app {

namespace {

// Rows are found by host name, so a renamed computer counts as not enrolled.
Query thisComputer()
{
    return rowsWith(fill::fil, QSysInfo::machineHostName());
}

/// Older versions kept the password in the clear, followed by the interface level. Such a row is hashed once it
/// has been matched.
bool matchOlderPassword(Store& db, const Row& stored, const Row& account, const QString& password)
{
    QString expected = stored.text(sltmp::nn24);
    // With the level "2", a stored "abc2" is cut to "abc" before the comparison.
    expected.chop(account.text(login9::levv).size());
    if (password.trimmed() != expected.trimmed())
        return false;
    // A failed write does not refuse the user: the row stays unhashed and is matched this way
    // again next time.
    tolerate([&] { db.update(stored.id(), {{sltmp::nn24, hashPassword(password)}}); });
    return true;
}

bool matchPassword(Store& db, const Row& account, const QString& password)
{
    const Row stored = db.first(passwordOf(account));
    // An account without a password row of its own is checked against the hash in the first row of
    // the settings.
    if (!stored)
        return verifyPassword(db.first(nast::table)[nast::inipas], password);
    if (!isPasswordHash(stored[sltmp::nn24]))
        return matchOlderPassword(db, stored, account, password);
    return verifyPassword(stored[sltmp::nn24], password);
}

Row findUser(const Store& db, const QString& name, NameIs given)
{
    // Several names may share the typed beginning; the first in name order is taken.
    if (given == NameIs::Typed)
        return db.first(usersByName().where(beginsWith(login9::text, name)));
    return db.first(usersByName().where(equalsInAnyCase(login9::text, name) && !isEmpty(login9::text)));
}

/// Remembers the name for the next start and logs the entry in one write, so that a person who leaves before it has
/// been committed leaves neither behind. Neither failing keeps the user out.
void writeEntry(Store& db, const Clock& clock, const User& user, const std::stop_token& stop)
{
    try {
        db.transaction([&] {
            // Tolerated separately, so that failing to remember the name does not stop the entry
            // from being logged.
            tolerate([&] { db.updateAll(thisComputer(), {{fill::lastuser, user.ispp7}}); });
            logEvent(db, clock.now(), user.usid, entryEvent);
            // Thrown inside the transaction, so that neither write is committed.
            if (stop.stop_requested())
                throw Cancelled("Вход прерван.");
        });
    } catch (const Error& error) {
        // A stop must reach checkSignIn(), which turns it into Abandoned. Other errors are only
        // logged, and the sign-in goes on.
        if (stop.stop_requested())
            throw;
        qWarning("%s", error.what());
    }
}

Verdict check(Store& db, Release release, const Clock& clock, const Credentials& given, const std::stop_token& stop)
{
    const Row account = findUser(db, given.name, given.given);
    if (!account)
        return {SignIn::UnknownUser, {}};
    if (!matchPassword(db, account, given.password))
        return {SignIn::WrongPassword, {}};

    // Rights are read before the entry is written, so a failure here leaves no entry of a sign-in
    // that did not happen.
    Admission admitted = Admission::read(db, account, given.name, release);
    writeEntry(db, clock, admitted.user, stop);
    return {SignIn::Done, std::move(admitted)};
}

} // namespace

Verdict checkSignIn(const StoreOpener& open, Release release, const Clock& clock, const Credentials& given,
                    std::stop_token stop)
{
    try {
        // The opened store is a temporary that lives until check() has returned.
        return check(*open(), release, clock, given, stop);
    } catch (const Error&) {
        // Once a stop was asked for, any error counts as abandonment, such as a wait cut short.
        if (!stop.stop_requested())
            throw;
        return {SignIn::Abandoned, {}};
    }
}

SignIn admit(Workstation& ws, Verdict verdict)
{
    // Empty for every outcome but Done, when the workstation is left as it was.
    if (verdict.admitted)
        ws.signIn(std::move(*verdict.admitted));
    return verdict.outcome;
}

SignIn signIn(Workstation& ws, const QString& name, NameIs given, const QString& password)
{
    // An empty stop token never reports a request, so this path cannot end as Abandoned.
    return admit(ws, check(ws.db, ws.release, ws.clock, {name, given, password}, {}));
}

Query usersByName()
{
    return login9::users().orderedBy(login9::text);
}

bool isEnrolled(const Store& db)
{
    return db.exists(thisComputer());
}

void enrolComputer(Store& db)
{
    // Checked first, so that repeated calls do not add a second row for the same host name.
    if (!isEnrolled(db))
        db.insert(fill::table, {{fill::fil, QSysInfo::machineHostName()}});
}

QString lastUserHere(const Store& db)
{
    return db.first(thisComputer()).text(fill::lastuser);
}

} // namespace tarvel::app
