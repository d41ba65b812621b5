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

Query thisComputer()
{
    return rowsWith(fill::fil, QSysInfo::machineHostName());
}

/// Older versions kept the password in the clear, followed by the interface level. Such a row is hashed once it
/// has been matched.
bool matchOlderPassword(Store& db, const Row& stored, const Row& account, const QString& password)
{
    QString expected = stored.text(sltmp::nn24);
    expected.chop(account.text(login9::levv).size());
    if (password.trimmed() != expected.trimmed())
        return false;
    tolerate([&] { db.update(stored.id(), {{sltmp::nn24, hashPassword(password)}}); });
    return true;
}

bool matchPassword(Store& db, const Row& account, const QString& password)
{
    const Row stored = db.first(passwordOf(account));
    if (!stored)
        return verifyPassword(db.first(nast::table)[nast::inipas], password);
    if (!isPasswordHash(stored[sltmp::nn24]))
        return matchOlderPassword(db, stored, account, password);
    return verifyPassword(stored[sltmp::nn24], password);
}

Row findUser(const Store& db, const QString& name, NameIs given)
{
    if (given == NameIs::Typed)
        return db.first(usersByName().where(beginsWith(login9::text, name)));
    return db.first(usersByName().where(equalsInAnyCase(login9::text, name) && !isEmpty(login9::text)));
}

} // namespace

SignIn signIn(Workstation& ws, const QString& name, NameIs given, const QString& password)
{
    const Row account = findUser(ws.db, name, given);
    if (!account)
        return SignIn::UnknownUser;
    if (!matchPassword(ws.db, account, password))
        return SignIn::WrongPassword;

    ws.signIn(account, name);
    tolerate([&] { ws.db.updateAll(thisComputer(), {{fill::lastuser, ws.user.ispp7}}); });
    ws.logAlways(entryEvent);
    return SignIn::Done;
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
    if (!isEnrolled(db))
        db.insert(fill::table, {{fill::fil, QSysInfo::machineHostName()}});
}

QString lastUserHere(const Store& db)
{
    return db.first(thisComputer()).text(fill::lastuser);
}

} // namespace tarvel::app
