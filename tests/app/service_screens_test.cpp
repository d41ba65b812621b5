/*
 * Drives the service screens as a person would and checks what they leave in the database and the
 * event log. Each test first stores the rows its screen needs, opens the screen inside user.run,
 * then clicks and types by the visible captions. The order of steps matters within a test, because
 * filters, selections and refused input carry over from one step to the next.
 */
#include "app/accounts_editor.h"
#include "app/draft_user.h"
#include "app/log_viewer.h"
#include "app/spare_screens.h"
#include "app/users_list.h"
#include "data/hr.h"
#include "data/settings.h"
#include "platform/secrets.h"
#include "support/paper.h"
#include "support/screen_test.h"

#include <QProcess>

namespace tarvel::app {
namespace {

using testing::ElementsAre;

using ServiceScreens = ScreenTest;

TEST_F(ServiceScreens, TheLogViewerFiltersDeletesAndSwitchesDetailedLogging)
{
    // Starts switched off, so that the click on detailed logging further down has to turn it on.
    desk.settings.podrosos = false;
    for (const auto& [name, event] : {std::pair{"А", "вход"}, {"Б", "вход"}, {"А", "Договоры"}, {"А", "выход"}}) {
        desk.user.usid = name;
        // A minute apart, so that no two events share a moment.
        clock.moment = clock.moment.addSecs(60);
        desk.logAlways(event);
    }
    user.run([&] { syssob(desk); });
    // It cannot be maximised, even where a window manager draws the box whatever the window asks for.
    EXPECT_FALSE(user.screen().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(user.screen().minimumSize(), user.screen().maximumSize());

    // Б has entered and not left, while the last event of А is «выход», so Б alone counts as
    // active.
    user.click("Показать активных пользователей");
    EXPECT_THAT(user.column("Пользователь"), ElementsAre("Б"));
    user.type("Поиск", "догов");
    // This row belongs to А, so it shows only because typing a search lifts the filter of active
    // users.
    EXPECT_THAT(user.column("Событие"), ElementsAre("Договоры"));
    EXPECT_FALSE(user.isChecked("Показать активных пользователей"));
    user.click("Печать");
    // The printout follows the search: «выход» is in the log but not on the paper.
    EXPECT_THAT(previewedText(user), testing::AllOf(Mentions("Договоры"), testing::Not(Mentions("выход"))));
    user.click("Закрыть");

    user.click("Все записи");
    // Rows count from 0, so this is «Договоры»; after the deletion the row above it, that of Б,
    // becomes current.
    user.clickCell(2, "Пользователь");
    user.click("Удалить запись");
    user.answer("Удалить эту запись?", "Да");
    EXPECT_THAT(user.column("Событие"), ElementsAre("вход", "вход", "выход"));
    EXPECT_EQ(user.current("Пользователь"), "Б");

    user.click("Включить подробный учет системных событий");
    EXPECT_TRUE(desk.settings.podrosos && db.first(nast::table)[nast::podrosys]);

    user.click("Очистить журнал");
    user.click("Очистить");
    user.expectNotice("Журнал очищен");
    EXPECT_EQ(eventLog().size(), 3) << "today's rows stay unless asked otherwise";
    // Clearing closes the viewer, so it is opened again for the second round.
    user.run([&] { syssob(desk); });
    user.click("Очистить журнал");
    user.click("Удалить все записи");
    user.click("Очистить");
    user.expectNotice("Журнал очищен");
    EXPECT_THAT(eventLog(), ElementsAre());
    EXPECT_FALSE(user.sees("Очистить журнал"));
}

TEST_F(ServiceScreens, TheOlderListNumbersEditsFindsAndDeletesUsers)
{
    const QString name = "Имя пользователя (ФИО)";
    db.updateAll(rowsWith(chbas::nn, 1), {{chbas::nam, "Головной офис"}}); // the branch of a new container
    db.insert(login::table, {{login::userid, "Белов"}, {login::opis, "Пользователь"}});
    user.run([&] { chlog(desk); });
    EXPECT_FALSE(user.screen().windowFlags() & Qt::WindowMaximizeButtonHint); // it cannot be maximised
    EXPECT_EQ(user.screen().minimumSize(), user.screen().maximumSize());

    // The cancelled attempt is logged too, which is why the log at the end holds «новый
    // пользователь» twice.
    user.click("Создать пользователя");
    user.click("Отмена");
    user.click("Создать пользователя");
    EXPECT_THAT(user.column("Филиал"), ElementsAre("Головной офис"));
    user.fill("Имя пользователя", "Орлов");
    user.fill("Новый пароль", "тайна");
    user.click("Сохранить");
    // Белов was stored without a password and shows an empty cell; a set password shows as eight
    // asterisks, whatever its length.
    EXPECT_THAT(user.column("Пароль"), ElementsAre("", "********"));

    user.click("Редактировать пользователя");
    user.click("Интерфейс 2: Оператор");
    user.click("Сохранить");
    const Row saved = db.last(login::table);
    EXPECT_EQ(saved[login::n0], 2);
    EXPECT_EQ(saved[login::level], "2");
    // The edit changed the interface alone, so the password given at creation must still pass.
    EXPECT_TRUE(verifyPassword(saved[login::password], "тайна"));

    user.choose("Поиск по", "Интерфейсу");
    user.type("Поиск", "опер");
    EXPECT_THAT(user.column(name), ElementsAre("Орлов"));
    user.click("Удалить пользователя");
    user.answer("Удалить эту запись?", "Да");
    // Lifts the search by interface, which would otherwise hide Белов, who has none.
    user.click("Все записи");
    EXPECT_THAT(user.column(name), ElementsAre("Белов"));
    EXPECT_TRUE(db.exists(rowsWith(achba::n0, 2).where(achba::vib)));
    EXPECT_THAT(eventLog(), ElementsAre("пользователи", "новый пользователь", "новый пользователь",
                                        "редактирование пользователя - Орлов", "удаление пользователя - Орлов"));
}

TEST_F(ServiceScreens, ARefusedUserKeepsWhatWasTypedAndAnUntouchedOneKeepsEverything)
{
    AccountDraft draft = draftUser(desk, "Орлов", "3", "тайна");
    // Values that the steps below never touch, there to show that saving the form does not drop
    // them.
    draft.fields = draft.fields + Values{{login9::podp, "С уважением,\nОрлов"}, {login9::svov, true}};
    draft.courtSitePassword = "сайт";
    // Both snapshots are taken before the editor opens and compared whole at the end.
    const Row before = db.row(login9::table, saveUser(desk, draft));
    const Row password = db.first(sltmp::table);
    // With sign-in required, demoting or deleting the only administrator would lock everybody out;
    // both refusals below rest on this.
    requireSignIn(desk, true);
    user.run([&] { editAccounts(desk); });

    user.choose("Группы и пользователи", "Орлов");
    user.click("Изменить");
    user.fill("Пароль", "новая");
    // The repeat was left unfilled, so the two passwords differ and nothing is saved.
    user.click("Сохранить");
    user.expectNotice("не совпадают");
    // An empty box means no new password: the later save goes through and the stored one stays.
    user.fill("Пароль", "");
    user.choose("Интерфейс", "Оператор");
    user.click("Сохранить");
    user.answer("никто не смог бы войти");
    EXPECT_EQ(user.text("Интерфейс"), "Оператор");
    user.choose("Интерфейс", "Администратор");
    user.click("Сохранить");
    // Refused only after the person has confirmed, so two answers follow.
    user.click("Удалить");
    user.answer("Удалить пользователя «Орлов»?", "Да");
    user.answer("никто не смог бы войти");

    EXPECT_EQ(db.row(login9::table, before.id()), before);
    EXPECT_EQ(db.first(sltmp::table), password);
    EXPECT_EQ(readRightsSet(db, before[login9::usv]), draft.rights);
}

TEST_F(ServiceScreens, TheNewUserScreenAsksForANameAndAPassword)
{
    user.run([&] { vvpolz(db); });
    user.click("Продолжить");
    user.expectNotice("Введите имя пользователя!");
    user.fill("Имя пользователя", "Орлов");
    user.click("Продолжить");
    user.expectNotice("Введите пароль");
    user.fill("Пароль", "тайна");
    user.click("Интерфейс 3: Администратор");
    user.click("Продолжить");

    const Row saved = db.first(login::table);
    // Joined into one string, so that a single comparison covers all three columns.
    EXPECT_EQ(saved[login::levv] + saved[login::level] + saved[login::opis], "31Администратор");
    EXPECT_TRUE(verifyPassword(saved[login::password], "тайна"));
}

TEST_F(ServiceScreens, APickedDirectorateGoesIntoTheFirstWorkstation)
{
    // An empty row for the picker to fill: choosing 7 must write both the number and the name
    // «Северное» into it.
    db.insert(fill::table);
    db.insert(prdspup::table, {{prdspup::nup, 7}, {prdspup::up, "Северное"}});
    user.run([&] { vibupr(db); });
    user.choose("Управление", "7");

    EXPECT_EQ(db.first(fill::table)[fill::nfil], 7);
    EXPECT_EQ(db.first(fill::table)[fill::fil], "Северное");
}

} // namespace
} // namespace tarvel::app
