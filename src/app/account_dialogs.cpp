/*
 * Builds the two dialogs that edit a user or a group, and hands what was entered to saveUser or
 * saveGroup. A user's plain columns pass through a DraftForm, while the passwords, the rights set
 * and the rights tree have editors of their own; save() joins both kinds into one AccountDraft.
 * The account is written only in the accept button's callback. The saved row's id then goes back
 * to the caller, and 0 means that the dialog was left without saving.
 */
#include "app/account_dialogs.h"

#include "app/accounts.h"
#include "app/draft_form.h"
#include "app/rights_tree.h"
#include "core/text.h"
#include "data/users.h"
#include "ui/dialog.h"

#include <QLabel>

namespace tarvel::app {

namespace {

// The name is the caption and the key is the value, because a user's parent column stores the key
// of the group.
Choices groupChoices(const Store& db)
{
    Choices groups;
    for (const Row& group : db.rows(login9::groups().orderedBy(login9::text)))
        groups.emplace_back(group.text(login9::text), group.text(login9::key));
    return groups;
}

// The value is the position counted from 1: the size is read before the entry is added, so the
// first name gets "1" and the third "3". Reordering levelNames() would therefore change what is
// stored in levv, where someoneCanManageUsers looks for a leading 3.
Choices levelChoices()
{
    Choices levels;
    for (const QString& name : levelNames())
        levels.emplace_back(name, digits(qint64(levels.size()) + 1));
    return levels;
}

// Gives nine choices whose values are text, matching the "1" that newUser puts in lvv. Code 1 has
// a caption of its own; 2 to 9 differ only in the number.
Choices executorCodes()
{
    Choices codes{{"1 — все поручения", "1"}};
    for (int code = 2; code <= 9; ++code)
        codes.emplace_back(digits(code) + " — свои поручения", digits(code));
    return codes;
}

/// Each set that is in use, named by its users.
Choices rightsSetChoices(const Store& db)
{
    // The map lists the sets in ascending number, and the query's order keeps the names within
    // each set sorted. Users with usv 0 are left out because 0 is the value of the "new set"
    // entry. Two users, A and B, who share set 4 give the single line "№ 4: A, B".
    std::map<int, QStringList> users;
    for (const Row& user : db.rows(login9::users().where(login9::usv != 0).orderedBy(login9::text)))
        users[user[login9::usv]] += user.text(login9::text);
    Choices sets{{"Новый набор", 0}};
    for (const auto& [usv, names] : users)
        sets.emplace_back(QString("№ %1: %2").arg(digits(usv), names.join(", ")), usv);
    return sets;
}

// Starting values for the form; they reach the database only through save(). While there are no
// users the level offered is "3", the one that counts as an administrator in
// someoneCanManageUsers, and after that it is "2".
Values newUser(const Workstation& ws, const QString& groupKey)
{
    const bool isFirst = !ws.db.exists(login9::users());
    return {{login9::parent, groupKey},
            {login9::levv, isFirst ? "3" : "2"},
            {login9::lvv, "1"},
            {login9::msopen, ws.settings.oof}};
}

// The box is given no value, so a stored password is not displayed and only the placeholder tells
// whether there is one. Leaving the box empty makes saveUser keep what is stored.
Editor& secretBox(const QString& caption, bool isSet)
{
    return input(caption).password().withPlaceholder(isSet ? "задан; введите новый, чтобы сменить" : "не задан");
}

// Serves both a new user and an existing one: a row that tests false selects the new user's title,
// starting values and rights. The pages are built in the constructor, and the editors kept as
// members are those that save() or a handler has to reach later.
class UserDialog : public Dialog {
public:
    UserDialog(Workstation& ws, const Row& user, const QString& groupKey)
        : Dialog("account", user ? "Пользователь: " + user.text(login9::text) : "Новый пользователь"), m_ws(ws),
          m_id(user.id()), m_form(user ? user.allValues() : newUser(ws, groupKey)),
          m_password(secretBox("Пароль", user && ws.db.exists(passwordOf(user)))),
          m_courtSitePassword(secretBox("Пароль на сайте", !user[login9::arbitrpas].isEmpty())),
          m_rightsSet(input("Набор прав", user[login9::usv])), m_rights(*new RightsTree(ws.release))
    {
        // An existing user shows the ticks of the stored set, while a new one starts from
        // fullRights and is narrowed by hand.
        m_rights.setTicks(user ? readRightsSet(ws.db, user[login9::usv]) : fullRights(ws.release));
        setContent(Tabs{{"Пользователь", personPage()},
                        {"Права", rightsPage()},
                        {"Почта", mailPage()},
                        {"Прочее", otherPage()}},
                   {acceptButton("Сохранить", [this] { return save(); }).writes(), closeButton("Отмена")});
        setPreferredSize(620, 520);
        holdsADraft(*this);
        m_name.setFocus();
    }

    // Until save() succeeds this is the id the dialog was opened with, so it says nothing about
    // whether the dialog was accepted.
    RowId id() const { return m_id; }

private:
    Item personPage()
    {
        return VBox{Form{{m_name},
                         {m_form.field(login9::opis, "Описание")},
                         {m_form.field(login9::parent, "Группа").oneOf(groupChoices(m_ws.db))},
                         {m_form.field(login9::levv, "Интерфейс").oneOf(levelChoices())},
                         {m_form.field(login9::lvv, "Код исполнителя").oneOf(executorCodes())},
                         {m_password},
                         {m_passwordAgain},
                         {m_form.field(login9::svov, "Видит только записи, где указан он или его группа")},
                         {m_form.field(login9::zapred, "Не может менять список пользователей записи")},
                         {m_form.field(login9::msopen, "Документы открываются в LibreOffice")}},
                    hint("Записи хранят имена пользователей и групп: после переименования прежние списки доступа "
                         "останутся со старым именем.")};
    }

    Item rightsPage()
    {
        // Ticks belong to the set and not to the user, so picking another set loads that set's
        // stored ticks into the tree. Picking the new set gives 0, which skips the loading and
        // leaves the ticks on show.
        m_rightsSet.oneOf(rightsSetChoices(m_ws.db)).onChange([this] {
            if (const int usv = m_rightsSet.get<int>()) // a new set starts as a copy of the one shown
                m_rights.setTicks(readRightsSet(m_ws.db, usv));
        });
        return VBox{Form{{m_rightsSet}}, Item(m_rights).stretched(),
                    hint("Отмеченный раздел открыт. Изменения коснутся всех пользователей этого набора "
                         "при их следующем входе.")};
    }

    Item mailPage()
    {
        return Form{{m_form.field(login9::email, "Адрес отправителя")},
                    {m_form.field(login9::email1, "Адрес для писем пользователю")},
                    {m_form.field(login9::podp, "Подпись").multiline(5)},
                    {m_form.field(login9::nepok, "Скрыть кнопки почты в карточках")}};
    }

    Item otherPage()
    {
        // The site name is an ordinary column of the form. The password has a separate box because
        // saveUser must encrypt it before it can become the value of arbitrpas.
        return VBox{Group{"Картотека арбитражных дел",
                          Form{{m_form.field(login9::arbitrlog, "Имя на сайте")}, {m_courtSitePassword}}},
                    Group{"Служебные поля", Form{{m_form.field(login9::inta, "Профиль интерфейса")},
                                                 {m_form.field(login9::lastorg, "Номер организации")},
                                                 {m_form.field(login9::ispolyes, "Признак 1")},
                                                 {m_form.field(login9::dopzak, "Признак 2")},
                                                 {m_form.field(login9::nono, "Признак 3")}}}};
    }

    bool save()
    {
        // The boxes are compared before anything is written. Two empty boxes are equal and pass,
        // which is how a user is edited without changing the password.
        if (m_password.value() != m_passwordAgain.value()) {
            notice("Пароль и его повтор не совпадают");
            return false;
        }
        // The id is replaced only when saveUser returns. If it throws, m_id keeps its old value,
        // so another attempt for a new user still counts as an insertion.
        m_id = saveUser(m_ws, {.id = m_id,
                               .fields = m_form.values(),
                               .password = m_password.get<QString>(),
                               .courtSitePassword = m_courtSitePassword.get<QString>(),
                               .usv = m_rightsSet.get<int>(),
                               .rights = m_rights.ticks()});
        return true;
    }

    Workstation& m_ws;
    RowId m_id;
    // Members are initialised in the order of declaration, so the form must stand above m_name,
    // whose initialiser already asks it for a field.
    DraftForm m_form;
    Editor& m_name = m_form.field(login9::text, "Имя").required();
    Editor& m_password;
    Editor& m_passwordAgain = input("Повтор пароля").password();
    Editor& m_courtSitePassword;
    Editor& m_rightsSet;
    RightsTree& m_rights;
};

} // namespace

RowId editGroup(Workstation& ws, const Row& group)
{
    // The callback passes the new id out through this variable, which it captures by reference. It
    // stays 0 when the dialog is cancelled or when saveGroup throws.
    RowId saved = 0;
    Dialog dialog("group", group ? "Группа" : "Новая группа");
    Editor& name = input("Название", group.text(login9::text));
    const auto save = [&] {
        saved = saveGroup(ws, group.id(), name.get<QString>());
        return true;
    };
    dialog.setContent(VBox{Form{{name}}, hint("Каждый пользователь входит в одну группу, например в свой отдел.")},
                      {dialog.acceptButton("Сохранить", save).writes(), dialog.closeButton("Отмена")});
    dialog.setPreferredSize(480);
    holdsADraft(dialog);
    dialog.run();
    return saved;
}

RowId editUser(Workstation& ws, const Row& user, const QString& groupKey)
{
    UserDialog dialog(ws, user, groupKey);
    // The result of run() has to be tested first: for an existing user id() is set from the start,
    // and would report a cancelled edit as a saved one.
    return dialog.run() ? dialog.id() : 0;
}

} // namespace tarvel::app
