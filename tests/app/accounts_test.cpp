/*
 * Checks signing in and the editing of user accounts by what they leave in the tables, the event
 * log and the workstation's state. Users are made through draftUser and saveUser, so the rules
 * that saveUser keeps apply to the set-up as well, and a refused draft comes out as an Error. The
 * sign-in tests then try names and passwords through `ws`. The later ones try changes that would
 * leave no administrator able to enter, or two accounts of one name, and read the rows back to see
 * that a refusal changed nothing.
 */
#include "app/draft_user.h"
#include "app/sign_in.h"
#include "data/settings.h"
#include "platform/secrets.h"
#include "support/workstation_test.h"

namespace tarvel::app {
namespace {

using testing::ElementsAre;

class Accounts : public WorkstationTest {
protected:
    Row add(const QString& name, const QString& level, const QString& password)
    {
        return db.row(login9::table, saveUser(ws, draftUser(ws, name, level, password)));
    }

    // Repeats the stored rights and carries no other change, so that whatever saveUser then
    // refuses comes of the one thing that a test alters in the draft.
    AccountDraft unchanged(const Row& user) const
    {
        return {.id = user.id(), .usv = user[login9::usv], .rights = readRightsSet(db, user[login9::usv])};
    }
};

TEST_F(Accounts, ATypedBeginningFindsTheFirstUserAndAPickedNameMustBeWhole)
{
    add("Иванова", "2", "два");
    add("Иванов", "2", "раз");

    // "ив" means Иванов although Иванова was added first, so the first match goes by name and not
    // by the order of adding. A match is final: "Иванов" with the password of Иванова is refused
    // rather than tried on the next user. "Юристы" stands in login9 as a group, which nobody can
    // sign in as.
    const struct {
        QString name;
        NameIs given;
        QString password;
        SignIn outcome;
    } cases[] = {
        {"ив", NameIs::Typed, " раз ", SignIn::Done},
        {"", NameIs::Typed, "раз", SignIn::Done},
        {"ИВАНОВА", NameIs::Typed, "два", SignIn::Done},
        {"Иванов", NameIs::Typed, "два", SignIn::WrongPassword},
        {"Иванов", NameIs::Typed, "РАЗ", SignIn::WrongPassword},
        {"Юристы", NameIs::Typed, "раз", SignIn::UnknownUser},
        {"Ив", NameIs::Picked, "раз", SignIn::UnknownUser},
        {"", NameIs::Picked, "раз", SignIn::UnknownUser},
    };
    for (const auto& c : cases)
        EXPECT_EQ(signIn(ws, c.name, c.given, c.password), c.outcome) << c.name.toStdString();
    // One entry for each of the three cases that end in Done; the five refusals leave none.
    EXPECT_THAT(eventLog(), ElementsAre("вход", "вход", "вход"));
}

TEST_F(Accounts, SigningInTakesTheTypedNameAndRemembersTheWholeOne)
{
    add("Петров", "2", "пароль");
    enrolComputer(db);
    enrolComputer(db);

    ASSERT_EQ(signIn(ws, " пет", NameIs::Typed, "пароль"), SignIn::Done);

    // The run keeps what was typed, trimmed and in capitals, so " пет" becomes "ПЕТ", while the
    // name remembered for this computer is the one in the user's row.
    EXPECT_EQ(ws.user.usid, "ПЕТ");
    EXPECT_EQ(ws.user.grupper, "Юристы");
    EXPECT_EQ(lastUserHere(db), "Петров");
    EXPECT_EQ(db.count(fill::table), 1);
}

/// A person who leaves as the time of the entry is taken: once the password has passed, as the entry is written.
class LeavingClock : public TestClock {
public:
    QDateTime now() const override
    {
        left.request_stop();
        return TestClock::now();
    }

    // Mutable because now() is const and still has to request the stop.
    mutable std::stop_source left;
};

TEST_F(Accounts, ACheckThatThePersonLeftWhileItRanRemembersNoNameAndLogsNoEntry)
{
    add("Петров", "2", "пароль");
    enrolComputer(db);
    const LeavingClock leaving;

    // The password is right, so only the stop can keep the outcome from being Done. The opener and
    // the check hold tokens of the same source.
    const Verdict verdict = checkSignIn(db.copies().siblingOpener(leaving.left.get_token()), ws.release, leaving,
                                        {"Петров", NameIs::Typed, "пароль"}, leaving.left.get_token());
    EXPECT_EQ(verdict.outcome, SignIn::Abandoned);
    EXPECT_FALSE(verdict.admitted);
    EXPECT_EQ(lastUserHere(db), "");
    EXPECT_THAT(eventLog(), ElementsAre());
}

TEST_F(Accounts, APastedNameCanBeTypedAtSignIn)
{
    add("\u00a0Петров\u00a0 П.\n", "3", "пароль");
    EXPECT_EQ(signIn(ws, "Петров П.", NameIs::Typed, "пароль"), SignIn::Done);
}

TEST_F(Accounts, AUserWithoutAPasswordNeedsTheInitialOne)
{
    add("Петров", "2", "");
    EXPECT_EQ(signIn(ws, "Петров", NameIs::Picked, ""), SignIn::WrongPassword);

    db.updateFirst({{nast::inipas, hashPassword("начало")}});
    EXPECT_EQ(signIn(ws, "Петров", NameIs::Picked, "начало"), SignIn::Done);
}

TEST_F(Accounts, AnOlderClearPasswordWorksAndIsThenHashed)
{
    const Row user = add("Петров", "2", "");
    db.insert(sltmp::table, {{sltmp::nn14, user[login9::key]}, {sltmp::nn24, "секрет2 "}});

    // The wrong attempt comes first, while the clear text still stands: the successful one
    // replaces it with a hash.
    EXPECT_EQ(signIn(ws, "Петров", NameIs::Picked, "секрет2"), SignIn::WrongPassword);
    EXPECT_EQ(signIn(ws, "Петров", NameIs::Picked, "секрет"), SignIn::Done);
    EXPECT_TRUE(verifyPassword(db.first(sltmp::table)[sltmp::nn24], "секрет"));
}

TEST_F(Accounts, SignInCannotBeSwitchedOnUntilAnAdministratorCouldUseIt)
{
    add("Оператор", "2", "пароль");
    // Neither user will do yet: the operator has a password but not the level, the administrator
    // the level but no password. kl1 is true while no sign-in is asked for, so the refusal must
    // leave it true.
    AccountDraft administrator = unchanged(add("Администратор", "3", ""));
    EXPECT_THROW(requireSignIn(ws, true), Error);
    EXPECT_TRUE(db.first(nast::table)[nast::kl1]);

    administrator.password = "пароль";
    saveUser(ws, administrator);
    requireSignIn(ws, true);
    EXPECT_FALSE(db.first(nast::table)[nast::kl1]);
}

TEST_F(Accounts, TheLastAdministratorCanBeNeitherRemovedNorStripped)
{
    const Row administrator = add("Первый", "3", "пароль");
    requireSignIn(ws, true);

    AccountDraft demoted = unchanged(administrator);
    demoted.fields = {{login9::levv, "2"}};
    AccountDraft withoutService = unchanged(administrator);
    withoutService.rights.erase({"Сервис", ""});
    // A set of rights belongs to its usv and not to one user: saving this neighbour with a reduced
    // set would take the right from the administrator too.
    AccountDraft sharingTheSet = draftUser(ws, "Сосед", "2", "");
    sharingTheSet.usv = administrator[login9::usv];
    sharingTheSet.rights.erase({"Сервис", "Пользователи"});
    for (const AccountDraft& draft : {demoted, withoutService, sharingTheSet})
        EXPECT_THROW(saveUser(ws, draft), Error);
    EXPECT_THROW(removeAccount(ws, administrator.id()), Error);
    EXPECT_THAT(db.rows(login9::users()), ElementsAre(administrator));
    EXPECT_EQ(readRightsSet(db, administrator[login9::usv]), fullRights(ws.release));

    add("Второй", "3", "пароль");
    removeAccount(ws, administrator.id());
    EXPECT_EQ(db.count(sltmp::table), 1);
}

TEST_F(Accounts, NamesAreUniqueAndAGroupWithUsersStays)
{
    add("Петров", "2", "");
    for (const QString name : {" петров ", "ЮРИСТЫ", " "})
        EXPECT_THROW(add(name, "2", ""), Error) << name.toStdString();
    EXPECT_THROW(removeAccount(ws, db.first(login9::groups()).id()), Error);
    // The group and Петров: users and groups share the table, which is why a user cannot be called
    // "ЮРИСТЫ" either.
    EXPECT_EQ(db.count(login9::table), 2);
}

TEST_F(Accounts, WhatTheEditorTicksIsWhatTheUserGets)
{
    AccountDraft draft = draftUser(ws, "Петров", "2", "пароль");
    // A pair with an empty second part opens the section. "Суды" has only a restriction, so it
    // stays closed, yet the set must read back just as it was ticked.
    draft.rights = {{"Поручения", ""}, {"Поручения", "Запретить удаление"}, {"Суды", "Запретить добавление"}};
    draft.courtSitePassword = "тайна";
    const Row user = db.row(login9::table, saveUser(ws, draft));

    const Rights rights = Rights::load(db, user[login9::usv], ws.release);
    EXPECT_TRUE(rights.assignments.open && rights.assignments.noDeleting);
    EXPECT_FALSE(rights.assignments.noAdding || rights.courts.open || rights.service.users);
    EXPECT_EQ(readRightsSet(db, user[login9::usv]), draft.rights);
    EXPECT_NE(user[login9::arbitrpas], "тайна");
    EXPECT_EQ(Vault(folder.path()).decrypt(user[login9::arbitrpas]), "тайна");
}

} // namespace
} // namespace tarvel::app
