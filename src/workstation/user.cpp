/*
 * Turns an account row of login9 and its group's row into the User of a session; the signature's
 * form depends on the release.
 */
#include "workstation/user.h"

#include "core/text.h"
#include "data/users.h"

#include <QRegularExpression>

namespace tarvel {

namespace {

QString signatureOf(const Row& account, Release release)
{
    if (release == Release::V28)
        return account[login9::podp];
    // A carriage return with its line feed is matched as one break, not two. An empty signature
    // still gets the two leading breaks.
    static const QRegularExpression lineBreak("\r\n?|\n");
    return "<br><br>" + account.text(login9::podp).replace(lineBreak, "<br>");
}

} // namespace

User User::load(const Store& db, const Row& account, const QString& typedName, Release release)
{
    const Row group = db.first(login9::groups().where(sameName(login9::key, account[login9::parent])));
    // usid comes from the typed name, so typing «iv» gives IV, while ispp7 takes the text of the
    // account's row.
    return {
        .account = account,
        .usid = typedName.trimmed().toUpper(),
        .ispp7 = account.text(login9::text),
        .grupper = group.text(login9::text),
        .sta = account.text(login9::opis),
        .nompopolz = account.text(login9::key),
        .kikkis = leadingNumber(account[login9::key]),
        .lll = account.text(login9::levv),
        .lev = account.text(login9::lvv),
        .svrsv = account[login9::svov],
        .vizapred = account[login9::zapred],
        .neppa = account[login9::nepok],
        .emella = account.text(login9::email),
        .podpispolz = signatureOf(account, release),
    };
}

} // namespace tarvel
