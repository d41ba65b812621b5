#include "app/data_folder.h"
#include "app/draft_user.h"
#include "app/event_log.h"
#include "app/migrations.h"
#include "app/program_test.h"
#include "app/sign_in.h"
#include "app/titles.h"
#include "data/assignments.h"
#include "data/settings.h"
#include "data/users.h"
#include "store/background_work.h"
#include "store/connection.h"
#include "support/input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace tarvel::app {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

const QString noData = "База данных не найдена. Создать новую в этой папке?";

class Start : public ProgramTest {
protected:
    void passSplash()
    {
        user.press(Qt::Key_Shift); // harmless to the next screen, should the splash just have closed itself
    }

    void signInAs(const QString& name, const QString& password)
    {
        user.type("имя пользователя", name);
        user.press(Qt::Key_Return);
        user.type("паpоль", password);
        user.press(Qt::Key_Return);
    }

    void fillUser(const QString& name, const QString& description, const QString& password)
    {
        user.fill("Имя", name);
        user.fill("Описание", description);
        user.fill("Пароль", password);
        user.fill("Повтор пароля", password);
    }

    void toggleRight(const QString& node)
    {
        user.choose("Разделы и права", node);
        user.press(Qt::Key_Space);
    }

    void leave()
    {
        user.menu("Выход");
        user.answer("Выйти из программы?", "Да");
        EXPECT_FALSE(program->window().isVisible());
    }
};

TEST_F(Start, ANewOfficeSetsUpItsUsersAndEachGetsOwnMenuAndRights)
{
    launch();
    user.answer(noData, "Да");
    passSplash();
    EXPECT_TRUE(user.sees("Доступ к программе открыт"));
    user.click("Больше не показывать");
    user.press(Qt::Key_Escape);
    EXPECT_EQ(user.title(), "Тарвель 2.9 - пользователь  :   (организация: )");

    user.menu("Сервис", "Изменение имени и пароля");
    user.click("Отключить вход по паролю");
    user.answer("никто не смог бы войти");
    EXPECT_TRUE(user.isChecked("Отключить вход по паролю"));

    user.click("Пользователи и права");
    user.click("Новый пользователь");
    user.type("Название", "Юристы");
    user.click("Сохранить");
    fillUser("Соколова Анна", "начальник отдела", "первый");
    user.click("Сохранить");
    user.click("Новый пользователь");
    fillUser("Орлов Пётр", "юрист", "второй");
    user.choose("Код исполнителя", "2");
    user.click("Права");
    toggleRight("Договоры");
    toggleRight("Запретить добавление");
    user.click("Сохранить");
    user.click("Выход");
    user.click("Отключить вход по паролю");
    leave();

    launch();
    passSplash();
    signInAs("орлов", "первый");
    user.expectNotice("паpоль не веpен.");
    EXPECT_EQ(user.text("имя пользователя"), "");
    signInAs("орлов", "второй");
    EXPECT_EQ(user.title(), "Тарвель 2.9 - пользователь  ОРЛОВ: юрист  (организация: )");
    EXPECT_THAT(menuTexts("Сервис"), ElementsAre("Экспорт журналов в MS Excel", "Помощь", "О программе"));
    EXPECT_TRUE(program->desk().rights.incoming.noAdding);
    user.menu("Регистрация", "Договоры");
    user.answer("У Вас нет прав для доступа к разделу «Договоры».");
    user.closeWindow();

    launch();
    passSplash();
    EXPECT_EQ(user.text("имя пользователя"), "Орлов Пётр");
    user.click("выбрать имя");
    user.choose("имя пользователя", "Соколова");
    user.type("паpоль", "первый");
    user.click("OK");
    EXPECT_THAT(user.title(), Mentions("СОКОЛОВА АННА: начальник отдела"));
    EXPECT_EQ(menuTexts("Сервис").size(), 12);
    user.menu("Сервис", "Журнал системных событий");
    EXPECT_THAT(user.column("Событие"), ElementsAre("выход", "вход", "выход", "вход"));
    EXPECT_THAT(user.column("Пользователь"), ElementsAre("", "ОРЛОВ", "ОРЛОВ", "СОКОЛОВА АННА"));
}

TEST_F(Start, DecliningToCreateDataLeavesTheFolderEmpty)
{
    launch();
    user.answer(noData, "Нет");

    EXPECT_EQ(outcome, Program::Start::Declined);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(Start, TheContainerIsAlsoLookedForInTheSubfolder)
{
    Store(createDataFolder(folder.filePath("DATABASE")), wholeSchema())
        .updateFirst({{nast::kl, true}, {nast::pernap, true}});
    launch();

    ASSERT_EQ(outcome, Program::Start::Running);
    EXPECT_EQ(program->desk().pth.path(), folder.filePath("DATABASE"));
}

TEST_F(Start, NoNewContainerIsOfferedWhileTheSharedFolderIsAway)
{
    ASSERT_TRUE(QFile::link(folder.filePath("unmounted"), folder.filePath("DATABASE")));
    launch();
    user.answer("Не удалось открыть файл базы данных");
    EXPECT_EQ(outcome, Program::Start::Failed);
}

TEST_F(Start, ADamagedContainerIsReportedAndLeftAsItIs)
{
    const QByteArray rubbish(5000, 'x');
    QFile container(folder.filePath("lusam.dbc"));
    ASSERT_TRUE(container.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    container.write(rubbish);

    launch();
    user.answer("lusam.dbc");

    EXPECT_EQ(outcome, Program::Start::Failed);
    container.seek(0);
    EXPECT_EQ(container.readAll(), rubbish);
}

TEST_F(Start, DamageInTheMiddleOfTheContainerIsToldAtOnceAndStopsWrites)
{
    Store& db = prepareData().db;
    // Opened before, so that this opening has nothing to write and leaves the check to the background.
    runMigrations(db);
    enrolComputer(db);
    const qint64 before = QFileInfo(db.path()).size();
    db.transaction([&] {
        for (int row = 0; row < 3000; ++row)
            db.insert(poruch::table, {{poruch::sodpor, QString(200, u'ж')}});
    });
    QFile container(db.path());
    ASSERT_TRUE(container.open(QIODevice::ReadWrite));
    // Amid the pages that the rows took, which the file grew by: not the schema, which start-up reads itself.
    container.seek((before + container.size()) / 2 / 4096 * 4096);
    container.write(QByteArray(3 * 4096, '\x5a'));
    container.close();

    launch();
    ASSERT_EQ(outcome, Program::Start::Running);
    program->desk().db.container().waitForCheck();
    if (!QApplication::activeModalWidget()) // the check may have ended while start-up was idle, or only now
        user.run([] {});
    user.answer("Файл базы данных повреждён:\n" + QDir::toNativeSeparators(db.path()));
    EXPECT_THAT([&] { program->desk().db.insert(poruch::table); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("обратитесь к администратору")));
}

/// What the first turn of the event loop that found a sign-in under way saw.
struct SignInUnderWay {
    bool onAWorker = false; // and not waiting for the file on the window's thread
    bool busyCursor = false;
    bool boxUp = false;
    bool closedToTyping = false;
};

/// Presses Return in the password box, and runs `meanwhile` on the front window at the first turn of the event loop
/// that finds the sign-in under way: another workstation holds the file, so the check waits until the test lets go.
SignInUnderWay returnWhileHeld(Driver& user, const std::function<void(QWidget& box)>& meanwhile)
{
    SignInUnderWay seen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool waitsHere = modal && modal->objectName() == "lockwait";
        if (!waitsHere && BackgroundWork::inProgress() == 0)
            return; // the Return is yet to come
        watch.stop();
        const QCursor* cursor = QGuiApplication::overrideCursor();
        const bool boxUp = modal && modal->objectName() == "login";
        seen = {.onAWorker = !waitsHere,
                .busyCursor = cursor && cursor->shape() == Qt::BusyCursor,
                .boxUp = boxUp,
                .closedToTyping = boxUp && !user.canUse("паpоль") && !user.canUse("OK") && !user.canUse("Bыxод")};
        meanwhile(*modal);
    });
    watch.start(0);
    user.press(Qt::Key_Return);
    return seen;
}

/// A key as the window manager gives it to the window in front.
void pressIn(QWidget& window, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : &window, &press);
}

QPushButton& buttonIn(QWidget& window, const QString& caption)
{
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == caption)
            return *button;
    }
    throw Missing("button " + caption);
}

/// Another workstation, which holds the file by `lock` until it lets go.
class Holder {
public:
    Holder(const QString& path, const char* lock) : m_connection(path, Connection::Mode::Existing, 0ms)
    {
        m_connection.run({lock});
    }
    ~Holder() { letGo(); }
    Q_DISABLE_COPY_MOVE(Holder)

    void letGo()
    {
        if (std::exchange(m_holds, false))
            m_connection.run({"ROLLBACK"});
    }

private:
    Connection m_connection;
    bool m_holds = true;
};

TEST_F(Start, EveryWayOutOfTheSignInEndsTheRunWithoutSigningInEvenWhileThePasswordIsChecked)
{
    Workstation& ws = prepareData();
    ws.db.updateFirst({{nast::kl1, false}});
    saveUser(ws, draftUser(ws, "Орлов Пётр", "3", "второй"));

    const struct {
        const char* name;
        std::function<void(QWidget& box)> take;
        bool whileChecked; // the button stands closed meanwhile
    } ways[] = {
        {"Esc", [](QWidget& box) { pressIn(box, Qt::Key_Escape); }, true},
        {"the close box, or Alt+F4", [](QWidget& box) { clickCloseBox(*box.windowHandle()); }, true},
        {"the program closing it", [](QWidget& box) { box.close(); }, true},
        {"Bыxод", [](QWidget& box) { buttonIn(box, "Bыxод").click(); }, false},
    };
    // Another workstation holds the file from before the Return: the check waits at its first read, or, where only
    // writes are held up, at the write of the entry once the password has passed.
    const char* const moments[] = {nullptr, "BEGIN EXCLUSIVE", "BEGIN IMMEDIATE"};
    for (const Release release : {Release::V29, Release::V28}) {
        for (const char* const lock : moments) {
            for (const auto& way : ways) {
                if (lock && !way.whileChecked)
                    continue;
                SCOPED_TRACE(std::string(way.name) + (lock ? ", while checked after " + std::string(lock) : ", idle")
                             + (release == Release::V28 ? ", 2.8" : ", 2.9"));
                launch(release);
                Desk& desk = program->desk();
                desk.db.container().waitForCheck(); // whose reads would keep another workstation from locking the file
                desk.db.waits().setLockWait(
                    std::chrono::hours(1)); // a check that went on waiting would hold the test up
                QWidget& box = user.screen();
                EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowCloseButtonHint));
                std::optional<Holder> holder;
                if (!lock) {
                    signInAs("Никто", "второй");
                    user.expectNotice("пользователь не найден.");
                    user.type("имя пользователя", "орлов");
                    user.type("паpоль", "второй");
                    user.run([&] { way.take(box); });
                } else {
                    user.type("имя пользователя", "орлов");
                    user.type("паpоль", "второй");
                    holder.emplace(ws.db.path(), lock);
                    EXPECT_TRUE(returnWhileHeld(user, way.take).boxUp);
                }
                EXPECT_EQ(outcome, Program::Start::Declined); // while the file is still held
                EXPECT_FALSE(desk.user.isSignedIn());
                EXPECT_THAT(menuTexts(), ElementsAre());
                EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
                holder.reset();
                EXPECT_FALSE(ws.db.exists(rowsWith(syslog::inout, entryEvent)));
                EXPECT_EQ(lastUserHere(ws.db), "");
            }
        }
    }
}

TEST_F(Start, TheSignInChecksThePasswordWhileTheWindowGoesOnTurning)
{
    clock.shortPatience = 0ms; // a wait for the file on the window's thread shows its window at once
    Workstation& ws = prepareData();
    ws.db.updateFirst({{nast::kl1, false}});
    saveUser(ws, draftUser(ws, "Орлов Пётр", "3", "второй"));
    launch();
    program->desk().db.container().waitForCheck(); // whose reads would keep another workstation from locking the file

    // A wrong password is found out before any write, so the reads wait; a right one writes the entry after the
    // check, so that write waits. Either says so as the window's own waits do, over the box.
    const struct {
        QString password;
        const char* lock;
        bool admitted;
        QString waiting;
    } cases[] = {{"первый", "BEGIN EXCLUSIVE", false, "Чтение ждёт"},
                 {"второй", "BEGIN IMMEDIATE", true, "Изменение ждёт"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password.toStdString());
        // The check's store lets go of the file as its worker ends, which a read of the window's thread may meet
        // and, with no patience, wait for over the box a moment.
        while (BackgroundWork::inProgress() != 0 || user.screenName() != "login")
            user.run([] {});
        user.type("имя пользователя", "орлов");
        user.type("паpоль", c.password);
        Holder holder(ws.db.path(), c.lock);
        const SignInUnderWay seen =
            returnWhileHeld(user, [&](QWidget& box) { pressIn(box, Qt::Key_Return); }); // which does nothing
        EXPECT_TRUE(seen.onAWorker);
        EXPECT_TRUE(seen.busyCursor);
        EXPECT_TRUE(seen.boxUp);
        EXPECT_TRUE(seen.closedToTyping);
        ASSERT_EQ(user.screenName(), "lockwait");
        EXPECT_TRUE(user.sees(c.waiting + ", пока другое рабочее место закончит запись в базу данных."));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "over a window with a button";
        holder.letGo();
        // The notice goes once the check's wait is over; on a loaded machine the check may read on a while after it.
        const auto answered = [&] {
            return user.screenName() != "lockwait" && !QGuiApplication::overrideCursor()
                   && (c.admitted ? outcome == Program::Start::Running : user.canUse("имя пользователя"));
        };
        while (!answered())
            user.run([] {});
        if (c.admitted)
            continue;
        EXPECT_THAT(user.takeNotices(), ElementsAre("паpоль не веpен."));
        EXPECT_EQ(user.screenName(), "login");
        EXPECT_TRUE(user.canUse("имя пользователя"));
        EXPECT_EQ(user.text("имя пользователя"), "");
    }
    EXPECT_EQ(outcome, Program::Start::Running);
    EXPECT_THAT(user.title(), Mentions("ОРЛОВ: "));
    EXPECT_EQ(ws.db.count(rowsWith(syslog::inout, entryEvent)), 1);
    EXPECT_EQ(lastUserHere(ws.db), "Орлов Пётр");
}

// A check that another workstation holds up past the wait tells so once; one whose wait the person gives up tells
// nothing. Either way the box is back, open to typing, with nobody signed in, and the next try goes in.
TEST_F(Start, TheSignInsWaitTellsOnceOrIsGivenUp)
{
    clock.shortPatience = 0ms;
    Workstation& ws = prepareData();
    ws.db.updateFirst({{nast::kl1, false}});
    saveUser(ws, draftUser(ws, "Орлов Пётр", "3", "второй"));
    launch();
    Desk& desk = program->desk();
    desk.db.container().waitForCheck(); // whose reads would keep another workstation from locking the file
    for (const bool givenUp : {true, false}) {
        SCOPED_TRACE(givenUp ? "given up" : "held past the wait");
        desk.db.waits().setLockWait(givenUp ? std::chrono::milliseconds(std::chrono::hours(1)) : 50ms);
        user.type("имя пользователя", "орлов");
        user.type("паpоль", "второй");
        Holder holder(ws.db.path(), "BEGIN EXCLUSIVE");
        user.press(Qt::Key_Return);
        if (givenUp) {
            ASSERT_EQ(user.screenName(), "lockwait");
            user.click("Отмена");
        } else {
            while (user.screenName() == "lockwait")
                user.run([] {});
            user.answer("База данных занята другим рабочим местом");
        }
        EXPECT_EQ(user.screenName(), "login");
        EXPECT_TRUE(user.canUse("паpоль"));
        EXPECT_FALSE(desk.user.isSignedIn());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    user.type("паpоль", "второй");
    user.press(Qt::Key_Return);
    EXPECT_EQ(outcome, Program::Start::Running);
    EXPECT_EQ(ws.db.count(rowsWith(syslog::inout, entryEvent)), 1);
}

TEST_F(Start, TheDataOpensOnAWorkerWhileTheWindowPaints)
{
    const QString path = prepareData().db.path();
    // Another workstation holds the file until the window's first turn that finds the opening under way.
    Connection holder(path, Connection::Mode::Existing, 0ms);
    holder.run({"BEGIN EXCLUSIVE"});
    bool shownMeanwhile = false;
    bool busyCursor = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (BackgroundWork::inProgress() == 0)
            return;
        watch.stop();
        const QCursor* cursor = QGuiApplication::overrideCursor();
        busyCursor = cursor && cursor->shape() == Qt::BusyCursor;
        shownMeanwhile = program->window().isVisible() && program->window().menuBar()->actions().isEmpty();
        holder.run({"ROLLBACK"});
    });
    user.run([&] {
        watch.start(0);
        outcome = program.emplace(folder.path(), Release::V29, clock, launcher).start();
    });
    EXPECT_TRUE(shownMeanwhile);
    EXPECT_TRUE(busyCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(outcome, Program::Start::Running);
    EXPECT_FALSE(menuTexts().isEmpty());
}

TEST_F(Start, LevelAndExecutorCodeChooseTheMenu)
{
    Workstation& ws = prepareData();
    ws.db.updateFirst({{nast::kl1, false}});
    saveUser(ws, draftUser(ws, "Администратор", "3", "пароль"));
    const auto startWith = [&](const QString& level, const QString& code) {
        ws.db.updateAll(login9::users(), {{login9::levv, level}, {login9::lvv, code}});
        launch();
        signInAs("", "пароль");
    };

    const struct {
        QString level;
        QString code;
        int pads;
        int services;
        Links::Entry Links::* assignments;
    } cases[] = {
        {"3", "", 4, 12, &Links::rp2},
        {"2", "1", 4, 3, &Links::rp2},
        {"2", "5", 4, 3, &Links::rp1},
        {"1", "1", 3, 3, &Links::rp1p},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.level + u'/' + c.code).toStdString());
        startWith(c.level, c.code);
        EXPECT_EQ(menuTexts().size(), c.pads);
        EXPECT_EQ(menuTexts("Сервис").size(), c.services);
        program->desk().links.*c.assignments = [] { notice("открыто"); };
        user.menu("Регистрация", "Поручения");
        user.expectNotice("открыто");
    }

    startWith("2", "0");
    user.answer("не задан интерфейс или код исполнителя");
    EXPECT_EQ(outcome, Program::Start::Failed);
    EXPECT_EQ(ws.db.last(syslog::table)[syslog::inout], "выход");
}

TEST_F(Start, EachMenuItemAnswersToItsOwnRight)
{
    Workstation& ws = prepareData();
    AccountDraft draft = draftUser(ws, "Администратор", "3", "");
    draft.id = saveUser(ws, draft);
    launch();
    Desk& desk = program->desk();

    // What a right is called in the tree, where the menu calls it otherwise.
    const std::map<QString, QStringList> otherNames{
        {"Канцелярия", {"Входящая корреспонденция", "Исходящая корреспонденция", "Внутренние документы"}},
        {"Изменение имени и пароля", {"Пользователи"}},
        {"Резервное копирование  базы", {"Резервное копирование/восстановление базы"}},
        {"Загрузка из резервной копии/предыдущей версии", {"Резервное копирование/восстановление базы"}},
    };
    for (const QString pad : {"Регистрация", "Справочники", "Сервис"}) {
        for (const QString& text : menuTexts(pad)) {
            if (text == "Помощь" || text == "О программе")
                continue;
            const QStringList names = otherNames.contains(text) ? otherNames.at(text) : QStringList{text.simplified()};
            draft.rights = fullRights(ws.release);
            std::erase_if(draft.rights,
                          [&](const auto& tick) { return names.contains(tick.first) || names.contains(tick.second); });
            desk.signIn(ws.db.row(login9::table, saveUser(ws, draft)), "");
            program->window().menuBar()->clear();
            program->window().installMenu(padsOf(Menu::menu1, desk));

            user.menu(pad, text);
            user.answer("нет прав для доступа к разделу «" + text.simplified());
        }
    }
}

TEST_F(Start, EveryMenuItemOfASectionWritesItsEntryRow)
{
    Workstation& ws = prepareData();
    AccountDraft draft = draftUser(ws, "Администратор", "3", "");
    draft.rights = fullRights(ws.release);
    draft.id = saveUser(ws, draft);
    launch();
    Desk& desk = program->desk();
    desk.settings.podrosos = true;

    // The row that the entry writes first; the employees' entry writes none, so their journal's comes first.
    const std::map<QString, QString> entryRows{
        {"Канцелярия", "Канцелярия"},
        {"Поручения", "Поручения"},
        {"Доверенности", "Доверенности"},
        {"Исковые заявления", "Исковые заявления"},
        {"Претензии", "Претензии"},
        {"Жалобы", "Жалобы"},
        {"Слушания", "Слушания"},
        {"Коммерческие предложения", "Коммерческие предложения"},
        {"Договоры", "Договоры"},
        {"Контрагенты", "журнал контрагентов"},
        {"Филиалы", "Филиалы"},
        {"Сотрудники", "журнал сотрудников базы"},
        {"Суды", "Суды"},
    };
    for (const Menu menu : {Menu::menu1, Menu::menu2p}) {
        program->window().menuBar()->clear();
        program->window().installMenu(padsOf(menu, desk));
        for (const QString pad : {"Регистрация", "Справочники"}) {
            for (const QString& text : menuTexts(pad)) {
                SCOPED_TRACE(text.toStdString());
                desk.db.removeAll(from(syslog::table));
                user.menu(pad, text);
                user.takeNotices(); // of the reminders' scans
                if (QApplication::activeModalWidget())
                    user.closeWindow();
                const Row first = desk.db.first(from(syslog::table)); // in the order of entry
                ASSERT_TRUE(entryRows.contains(text));
                EXPECT_TRUE(first[syslog::inout].startsWith(entryRows.at(text))) << first[syslog::inout].toStdString();
            }
        }
    }
}

TEST_F(Start, PadsHaveTheirKeysAndTheAnswerNoStaysInTheProgram)
{
    prepareData();
    launch();

    user.press(Qt::Key_X, Qt::AltModifier);
    user.answer("Выйти из программы?", "Нет");
    EXPECT_TRUE(program->window().isVisible());

    user.press(Qt::Key_C, Qt::AltModifier);
    auto* dropped = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->title(), "Справочники");
    user.run([dropped] { dropped->close(); });

    user.menu("Сервис", "Журнал системных событий");
    user.press(Qt::Key_X, Qt::AltModifier);
    user.answer("Выйти из программы?", "Да");
    EXPECT_FALSE(program->window().isVisible());
}

TEST_F(Start, OnlyTheLaterReleaseNamesTheMakerAndTheOrganisation)
{
    Workstation& ws = prepareData();
    ws.db.updateFirst({{rekv::knam, " ООО «Вектор» "}});
    EXPECT_EQ(windowTitle(ws, "example.org"),
              "Тарвель 2.9 [example.org] - пользователь  :   (организация: ООО «Вектор»)");

    launch(Release::V28);
    EXPECT_EQ(user.title(), "Тарвель 2.8 - пользователь  : ");
}

} // namespace
} // namespace tarvel::app
