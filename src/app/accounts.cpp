/*
 * Writes users, groups, passwords and rights sets, and guards the rule that somebody can still
 * sign in and manage users. Changes that bear on this rule run in changeAccess, which applies them
 * inside a transaction and then judges the result, so that a throw undoes them. Users and groups
 * are rows of one table and share saveAccount, which also writes first and checks the name
 * afterwards.
 */
#include "app/accounts.h"

#include "core/error.h"
#include "core/text.h"
#include "data/settings.h"
#include "data/users.h"
#include "platform/secrets.h"

namespace tarvel::app {

namespace {

// One user must meet all the conditions at once: level 3, a password, and the right to the users
// section. A hash in inipas meets the password condition for everybody, so a row in sltmp is then
// not needed.
bool someoneCanManageUsers(const Workstation& ws)
{
    const bool hasInitialPassword = isPasswordHash(ws.db.first(nast::table)[nast::inipas]);
    return std::ranges::any_of(ws.db.rows(login9::users().where(beginsWith(login9::levv, "3"))), [&](const Row& user) {
        return (hasInitialPassword || ws.db.exists(passwordOf(user)))
               && Rights::load(ws.db, user[login9::usv], ws.release).service.users;
    });
}

/// Records name users and groups alike, so no two of either may share a name.
void checkName(const Store& db, const Row& account)
{
    const QString name = account.text(login9::text);
    if (name.isEmpty())
        throw Error("Введите имя.");
    // The account itself is already written and accounts for one match, so only a second match
    // means that the name is taken. Names that differ only in case collide.
    if (db.count(from(login9::table).where(equalsInAnyCase(login9::text, name))) > 1)
        throw Error(QString("Имя «%1» уже занято другим пользователем или группой.").arg(name));
}

Row saveAccount(Store& db, RowId id, const Values& fields)
{
    if (id == 0) {
        // Deleted rows take part in the numbering, so that the key of a removed account is not
        // given out again. The number 42 becomes the key "42_".
        const int number = db.numberAfter(asNumber(login9::key), from(login9::table).withDeleted());
        id = db.insert(login9::table, {{login9::key, digits(number) + u'_'}});
    }
    db.update(id, fields);
    // Stray blanks would make twins of two names, and upset the order in which sign-in looks for one.
    db.update(id, {{login9::text, db.row(login9::table, id)[login9::text].simplified()}});
    // Read again after both updates, so that the name check and the callers see the simplified
    // name and the key.
    const Row account = db.row(login9::table, id);
    checkName(db, account);
    return account;
}

// Updating the row that exists keeps one password row per account key; only a first password
// inserts one.
void storePassword(Store& db, const Row& account, const QString& hash)
{
    if (const Row stored = db.first(passwordOf(account)))
        db.update(stored.id(), {{sltmp::nn24, hash}});
    else
        db.insert(sltmp::table, {{sltmp::nn14, account[login9::key]}, {sltmp::nn24, hash}});
}

} // namespace

RowId saveUser(Workstation& ws, const AccountDraft& draft)
{
    // Hashing is slow, so it is done before the other workstations are locked out.
    const QString hash = draft.password.trimmed().isEmpty() ? QString() : hashPassword(draft.password);
    Values fields = draft.fields;
    if (!draft.courtSitePassword.isEmpty())
        fields.emplace_back(login9::arbitrpas, Vault(ws.pth.path()).encrypt(draft.courtSitePassword));

    Row account;
    changeAccess(ws, [&] {
        // The number is picked and its set written in one transaction, so no other workstation can
        // take it in between. Writing to an existing number changes the rights of each user who
        // shares it.
        const int usv = draft.usv != 0 ? draft.usv : unusedRightsSet(ws.db);
        writeRightsSet(ws.db, usv, draft.rights, ws.release);
        account = saveAccount(ws.db, draft.id, fields + Values{{login9::usv, usv}});
        // The group is looked up from the saved row. If it does not exist, the throw takes back
        // the account and the rights set as well.
        if (!ws.db.exists(login9::groups().where(sameName(login9::key, account[login9::parent]))))
            throw Error("Выберите группу пользователя.");
        if (!hash.isEmpty())
            storePassword(ws.db, account, hash);
    });
    return account.id();
}

RowId saveGroup(Workstation& ws, RowId id, const QString& name)
{
    // Having treeRoot as its parent is what makes a row a group. No password or rights set changes
    // here, so a plain transaction is enough.
    return ws.db.transaction(
        [&] { return saveAccount(ws.db, id, {{login9::parent, treeRoot}, {login9::text, name}}).id(); });
}

void removeAccount(Workstation& ws, RowId id)
{
    changeAccess(ws, [&] {
        const Row account = ws.db.row(login9::table, id);
        // The row may have been removed since the caller read it, and then there is nothing left
        // to do.
        if (!account)
            return;
        if (ws.db.exists(membersOf(account))) {
            throw Error(QString("В группе «%1» есть пользователи. Сначала переведите их в другую группу или удалите.")
                            .arg(account.text(login9::text)));
        }
        ws.db.removeAll(passwordOf(account));
        ws.db.remove(login9::table, id);
    });
}

void requireSignIn(Workstation& ws, bool required)
{
    // The column holds the opposite of the argument: a true kl1 means that sign-in is off, and
    // changeAccess then skips its check.
    changeAccess(ws, [&] { ws.db.updateFirst({{nast::kl1, !required}}); });
}

void changeAccess(Workstation& ws, const std::function<void()>& change)
{
    ws.db.transaction([&] {
        // The change has to come first, because the check below reads the database as the change
        // leaves it.
        change();
        if (!ws.db.first(nast::table)[nast::kl1] && !someoneCanManageUsers(ws)) {
            throw Error("После этого никто не смог бы войти в программу и управлять пользователями.\n\n"
                        "Для входа по паролю нужен хотя бы один администратор, у которого есть пароль "
                        "и право «Сервис» → «Пользователи».");
        }
    });
}

Query passwordOf(const Row& account)
{
    return from(sltmp::table).where(sameName(sltmp::nn14, account[login9::key]));
}

Query membersOf(const Row& group)
{
    return login9::users().where(sameName(login9::parent, group[login9::key])).orderedBy(login9::text);
}

// The position carries the meaning: index plus one is the digit stored in levv.
QStringList levelNames()
{
    return {"Пользователь", "Оператор", "Администратор"};
}

} // namespace tarvel::app
