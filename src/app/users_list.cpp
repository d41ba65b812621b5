#include "app/users_list.h"

#include "app/accounts.h"
#include "app/accounts_editor.h"
#include "app/draft_form.h"
#include "core/text.h"
#include "data/hr.h"
#include "data/settings.h"
#include "data/users.h"
#include "platform/secrets.h"
#include "screens/record_list.h"
#include "store/kept_writes.h"
#include "ui/dialog.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace tarvel::app {

namespace {

Editor& levelOptions(int level)
{
    Choices levels;
    for (const QString& name : levelNames()) {
        const int number = int(levels.size()) + 1;
        levels.emplace_back(QString("Интерфейс %1: %2").arg(digits(number), name), number);
    }
    return input("Интерфейс", std::clamp(level, 1, 3)).options(levels, Qt::Vertical);
}

bool isFilled(const Editor& editor, const QString& otherwise)
{
    const bool filled = !isBlank(editor.value());
    if (!filled)
        notice(otherwise, 3);
    return filled;
}

/// Asks for what to write into the user's row, and has `store` write it as «Сохранить» is pressed: the window stays
/// open until it is written, so that a way out meanwhile names what was typed. False when the dialog is cancelled.
bool askUser(Dialog& dialog, const Values& start, int level, const std::function<void(const Values&)>& store,
             const Item& more = {})
{
    DraftForm form(start);
    Editor& name = form.field(login::userid, "Имя пользователя");
    Editor& password = input("Новый пароль").password();
    Editor& levels = levelOptions(level);
    const Form fields{{name},
                      {password},
                      {levels},
                      {form.field(login::email, "Адрес отправителя")},
                      {form.field(login::email1, "Адрес для писем пользователю")},
                      {form.field(login::nepok, "Скрыть кнопки почты в карточках")},
                      {form.field(login::msopen, "Документы открываются в LibreOffice")}};
    const auto save = [&] {
        if (!isFilled(name, "Введите имя пользователя!"))
            return false;
        const int chosen = levels.get<int>();
        Values values = form.values() + Values{{login::level, digits(chosen)}, {login::opis, levelNames()[chosen - 1]}};
        if (!isBlank(password.value()))
            values.emplace_back(login::password, hashPassword(password.get<QString>()));
        store(values);
        return true;
    };
    dialog.setContent(VBox{fields, more},
                      {dialog.acceptButton("Сохранить", save).writes(), dialog.closeButton("Отмена")});
    dialog.setPreferredSize(580);
    holdsADraft(dialog);
    return dialog.run();
}

bool chlog0(Desk& desk, int number, const std::function<void(const Values&)>& store)
{
    Dialog dialog("chlog0", "Новый пользователь");
    Item branches;
    if (const Query rows = rowsWith(achba::n0, number); desk.db.exists(rows)) {
        const Columns columns{Column{achba::nam, "Филиал"}.locked(), Column{achba::prim, "Примечание"}.locked(),
                              Column{achba::vib, "Выбран"}};
        branches = Item(recordList(desk, rows, {}, columns)).stretched();
    }
    return askUser(dialog, {{login::msopen, desk.settings.oof}}, 1, store, branches);
}

bool chlog01(const Row& user, const std::function<void(const Values&)>& store)
{
    Dialog dialog("chlog01", "Редактирование пользователя");
    return askUser(dialog, user.allValues(), leadingNumber(user[login::level]), store);
}

/// Issues a user number and gives it every branch.
int startUser(Store& db)
{
    return db.transaction([&] {
        const int number = db.numbers().next(lon0);
        for (const Row& branch : db.rows(chbas::table)) {
            db.insert(achba::table, {{achba::n0, number},
                                     {achba::nn, branch[chbas::nn]},
                                     {achba::nam, branch[chbas::nam]},
                                     {achba::prim, branch[chbas::prim]},
                                     {achba::vib, true}});
        }
        return number;
    });
}

Columns columns()
{
    const auto stars = [](const Row& user) { return user[login::password].isEmpty() ? QString() : "********"; };
    return {Column{login::userid, "Имя пользователя (ФИО)"}.wide(36), Column{stars, "Пароль"}.wide(10),
            Column{login::opis, "Интерфейс"}.wide(16)};
}

/// The switch of sign-in. It goes back when nobody could sign in, or the file refused it, to what the file still holds;
/// a busy file only puts it off, and whether somebody could still sign in is asked as it is written.
Editor& noSignInBox(Workstation& ws)
{
    Editor& box = input("Отключить вход по паролю", ws.db.first(nast::table)[nast::kl1]);
    const auto write = [&ws](const Value& off) { requireSignIn(ws, !fromValue<bool>(off)); };
    // Once written or refused, it shows what the file holds.
    const auto showStored = [&ws, box = QPointer(&box)] {
        QTimer::singleShot(0, box, [&ws, box] {
            attempt([&] {
                if (box)
                    box->setValue(ws.db.first(nast::table)[nast::kl1]);
            });
        });
    };
    return box.writtenBy(write).keptWhileBusy([&ws, write, showStored](const Value& off, const Unwritten& what) {
        keepChosen(ws.db, &nast::kl1, [write, off](Store&) { write(off); }, what, showStored);
    });
}

Item signInControls(Workstation& ws)
{
    Button& accounts = button("Пользователи и права", [&ws] { editAccounts(ws); }).withIcon("people");
    const QString aboutAccounts = "Имена, пароли и права для входа задаются здесь.\nСписок ниже на вход не влияет.";
    const QString aboutSwitch = "отключение входа по паролю при загрузке\nпрограммы. Полный доступ.";
    return HBox{VBox{accounts, noSignInBox(ws)}, VBox{hint(aboutAccounts), hint(aboutSwitch)}.stretched()};
}

void addUser(RecordList& list)
{
    Desk& desk = list.desk();
    desk.log("новый пользователь");
    const int number = startUser(desk.db);
    chlog0(desk, number,
           [&list, number](const Values& values) { list.rows().append(values + Values{{login::n0, number}}); });
}

void changeUser(Desk& desk, const Row& user)
{
    desk.log("редактирование пользователя - " + user.text(login::userid));
    chlog01(user, [&desk, id = user.id()](const Values& values) { desk.db.update(id, values); });
}

Item listControls(RecordList& list)
{
    Editor& by = input("Поиск по", 0).oneOf(numberedChoices({"Имени", "Интерфейсу"}));
    Editor& search = list.searchBox("Поиск", [&by](const QString& text) {
        return containsIfGiven(by.get<int>() == 0 ? login::userid : login::opis, text);
    });
    const auto showAll = [&list, &search] {
        search.set(QString());
        list.applyFilter(everyRow());
    };
    const Action change = list.onCurrent([&list](const Row& user) { changeUser(list.desk(), user); });
    const Deletion deletion{.logText = followedBy("удаление пользователя - ", login::userid), .goesBack = true};
    return HBox{iconButton("person-plus", "Создать пользователя", [&list] { addUser(list); }).writes(),
                iconButton("pencil", "Редактировать пользователя", change),
                list.deleteButton({}, deletion).withTip("Удалить пользователя"),
                by,
                Item(search.withoutCaption()).stretched(),
                button("Все записи", showAll)};
}

} // namespace

void chlog(Desk& desk)
{
    if (raiseIfOpen("chlog"))
        return;
    desk.log("пользователи");
    RecordList& list = recordList(desk, login::table, {}, columns());
    list.setLocked(true);

    auto* dialog = new Dialog("chlog", "Пользователи");
    const Group users{"Список пользователей", VBox{listControls(list), Item(list).stretched()}};
    dialog->setContent(VBox{Group{"Вход в программу", signInControls(desk)}, users.stretched()},
                       {dialog->closeButton()});
    dialog->setPreferredSize(760, 520);
    dialog->setMaximisable(false);
    dialog->showModeless();
}

void vvpolz(Store& db)
{
    Dialog dialog("vvpolz", "Ввод нового пользователя");
    Editor& name = input("Имя пользователя");
    Editor& password = input("Пароль").password();
    Editor& levels = levelOptions(1);
    const auto save = [&] {
        if (!isFilled(name, "Введите имя пользователя!") || !isFilled(password, "Введите пароль"))
            return false;
        db.insert(login::table, {{login::userid, name.get<QString>()},
                                 {login::password, hashPassword(password.get<QString>())},
                                 {login::levv, digits(levels.get<int>())},
                                 {login::level, "1"},
                                 {login::opis, levelNames()[levels.get<int>() - 1]}});
        return true;
    };
    dialog.setContent(Form{{name}, {password}, {levels}}, {dialog.acceptButton("Продолжить", save).writes()});
    dialog.setPreferredSize(460);
    dialog.run();
}

} // namespace tarvel::app
