/*
 * Drives the service screens as a person would, by captions, typing and answers to messages, and
 * then checks the stored rows, the settings in use and the files made. A screen is opened through
 * `open`, works on `desk` and writes to the same store that the test reads through `db`. Where
 * another workstation matters, a second Store on the same file plays its part, so that a value
 * changes under a form that is already open. The backup and restore tests write to a folder of
 * their own outside the data folder.
 */
#include "app/backup_screens.h"
#include "app/help.h"
#include "app/journal_export.h"
#include "app/links.h"
#include "app/requisites_screen.h"
#include "app/settings_screens.h"
#include "core/text.h"
#include "data/assignments.h"
#include "data/attorney.h"
#include "data/complaints.h"
#include "data/correspondence.h"
#include "data/hr.h"
#include "data/hr_reminders.h"
#include "data/settings.h"
#include "data/users.h"
#include "platform/secrets.h"
#include "support/documents.h"
#include "support/screen_test.h"

#include <QColorDialog>
#include <QTextBrowser>

namespace tarvel::app {
namespace {

using testing::ElementsAre;

class Service : public ScreenTest {
protected:
    void open(void (*screen)(Desk&))
    {
        user.run([this, screen] { attempt([&] { screen(desk); }); }); // as the menu does
    }

    // Read afresh at each call, so it shows what is stored while a form is still open;
    // desk.settings is compared only once the form has closed.
    Row settings() const { return db.first(nast::table); }

    // A place for backups outside the data folder, which is itself refused as a destination.
    QTemporaryDir elsewhere;
};

TEST_F(Service, SettingsAreWrittenAtOnceAndHoldWhenTheFormCloses)
{
    open(nast);
    user.click("Вид");
    user.click("Показывать на кнопках число связанных записей");
    EXPECT_TRUE(settings()[nast::lokraz]);
    user.click("Текущая строка");
    // The colour chooser is Qt's own dialog, so its colour is set directly rather than through a
    // caption.
    user.run([&] {
        auto& chooser = dynamic_cast<QColorDialog&>(user.screen());
        chooser.setCurrentColor(QColor(0x12, 0x34, 0x56));
        chooser.accept();
    });
    user.click("Договоры и контрагенты");
    user.type("Ставка НДС, %", "10");
    user.closeWindow();

    EXPECT_TRUE(desk.settings.loklok);
    // The channels are packed with red highest: 0x12, 0x34 and 0x56 give 0x123456.
    EXPECT_EQ(desk.settings.svt7, 0x123456U);
    // The rate is kept in the form of a sum of money, so 10 per cent is stored as 10 roubles would
    // be.
    EXPECT_EQ(desk.settings.nasa, toValue(Money::fromRoubles(10)));
}

TEST_F(Service, SecretsAreStoredProtectedAndNeverShown)
{
    open(nast);
    user.fill("Начальный пароль", "первый");
    user.click("Почта");
    user.fill("Пароль", "почтовый");
    user.press(Qt::Key_Escape);
    EXPECT_TRUE(verifyPassword(settings()[nast::inipas], "первый"));
    // The initial password only has to be recognised and is stored as a hash; the mail password
    // has to be read back, so it is encrypted with the data folder's vault instead.
    const QString stored = settings()[nast::perot];
    EXPECT_TRUE(Vault::isEncrypted(stored));
    EXPECT_EQ(Vault(folder.path()).decrypt(stored), "почтовый");

    open(nast);
    user.click("Почта");
    EXPECT_EQ(user.text("Пароль"), "");
    // The field is shown empty though a password is stored. Passing through it must not count as
    // clearing it; that takes the button of its own below.
    user.click("Пароль");
    user.press(Qt::Key_Tab);
    EXPECT_EQ(settings()[nast::perot], stored);
    user.click("Стереть: пароль");
    EXPECT_EQ(settings()[nast::perot], "");

    // Nobody has a password of their own.
    db.updateFirst({{nast::kl1, false}});
    // With kl1 false a sign-in is required, and the initial password is then the only one that
    // anybody could enter with, so erasing it is refused and the hash stays.
    user.click("Общие");
    user.click("Стереть: начальный пароль");
    user.answer("никто не смог бы войти");
    EXPECT_TRUE(verifyPassword(settings()[nast::inipas], "первый"));
}

TEST_F(Service, ReminderScreensEditTheirOwnDays)
{
    open(nast1);
    user.click("Оповещение по договорам");
    user.type("дней до истечения срока действия договора", "-2");
    user.closeWindow();
    user.click("Оповещение по доверенностям");
    EXPECT_FALSE(user.sees("Включить оповещение"));
    user.type("дней до окончания срока действия доверенности", "30");
    user.closeWindow();
    user.click("Оповещение по жалобам");
    user.fill("дней до окончания срока исполнения жалобы", "0");
    user.click("Включить оповещение");
    user.closeWindow();

    const Row days = db.first(prover::table);
    // A negative number of days and zero are both kept as typed, each in the column of its own
    // screen.
    EXPECT_THAT((std::array{days[prover::dog], days[prover::dov], days[prover::shal]}), ElementsAre(-2, 30, 0));
    // Only the switch on the complaints' screen was clicked, so kl1 is on and kl3 has to stay off.
    EXPECT_TRUE(days[prover::kl1]);
    EXPECT_FALSE(days[prover::kl3]);

    user.click("Сотрудники"); // the employees' switches stand on a page of their own
    user.click("Об окончании патента");
    EXPECT_TRUE(db.first(nap::table)[nap::kl2]);
}

TEST_F(Service, NumberingFormDoesNotSetBackACounterThatMovesMeanwhile)
{
    open(avtozz);
    // Puts the cursor in the field while it shows the old counter. The other Store then moves the
    // counter to 41, and leaving the field unedited must not write the old number over it.
    user.click("последний номер");
    Store(db.path(), wholeSchema()).updateFirst({{rekv::pn1, 41}});
    user.fill("Входящие: префикс", "вх-");
    user.click("Выход");
    EXPECT_EQ(db.first(rekv::table)[rekv::pn1], 41);
    EXPECT_EQ(db.first(rekv::table)[rekv::pre1], "вх-");
}

TEST_F(Service, NumberingFormEditsTheCurrentOrganisationsCorrespondenceNumbers)
{
    // The form finds its row by the number of the current organisation, here 2, and not by taking
    // the first row; the checks at the end make sure that the first row was left alone.
    const RowId other = db.insert(rekv::table, {{rekv::nn, 2}});
    desk.settings.basaooo = 2;
    open(avtozz);
    user.click("Присваивать номера новым документам");
    user.fill("Исходящие: префикс", "И-");
    // The caption occurs more than once on the form: index 1 picks the outgoing documents' field,
    // which is stored in pn2, where the incoming one is pn1.
    user.fill("последний номер", "5", 1);
    user.fill("суффикс", "/2", 1);
    user.click("Выход");

    const Row edited = db.row(rekv::table, other);
    EXPECT_TRUE(edited[rekv::vkl]);
    EXPECT_EQ(edited[rekv::pre2], "И-");
    EXPECT_EQ(edited[rekv::pn2], 5);
    EXPECT_EQ(edited[rekv::pos2], "/2");
    const Row first = db.first(rekv::table);
    EXPECT_FALSE(first[rekv::vkl]);
    EXPECT_EQ(first[rekv::pre2], "");
}

TEST_F(Service, NumberingFormRefusesACounterBelowANumberAlreadyIssued)
{
    db.updateFirst({{rekv::pre1, "ВХ-"}, {rekv::pos1, "/к"}, {rekv::pn1, 30}});
    // Together these rows set the floor at 12, the highest number issued to organisation 1 for an
    // incoming document. The number 12 counts although its row is removed at once, while 50 and 60
    // do not, being another organisation's and an outgoing one.
    db.insert(vx::table, {{vx::org, 1}, {vx::nmestonah, "ВХ-7/к"}});
    db.remove(vx::table, db.insert(vx::table, {{vx::org, 1}, {vx::nmestonah, "ВХ-12/к"}}));
    db.insert(vx::table, {{vx::org, 2}, {vx::nmestonah, "ВХ-50/к"}}); // another organisation's
    db.insert(is::table, {{is::org, 1}, {is::nmestonah, "ВХ-60/к"}}); // an outgoing one
    open(avtozz);
    // The cases share one open form, and each starts from what the one before left: the counter
    // goes 30, 30, 12, 20, 20, 20. In the third, 15 is above the floor of 12 but below the 20 that
    // the other workstation has reached since, so it is refused for a reason of its own.
    const struct {
        QString typed;
        int movedMeanwhile; // by another workstation, 0 for no move
        int stored; // what stands afterwards
        QString refusal;
    } cases[] = {
        {"11", 0, 30, "Последний номер входящих не может быть меньше 12: номер ВХ-12/к уже выдан."}, // deleted
        {"12", 0, 12, ""}, // lower than the counter, but nothing above it has been issued
        {"15", 20, 20, "не может быть меньше 20: на другом рабочем месте с тех пор выданы номера."},
        {"20", 0, 20, ""},
        {"-1", 0, 20, "не может быть меньше 12"},
    };
    for (const auto& [typed, movedMeanwhile, stored, refusal] : cases) {
        if (movedMeanwhile)
            Store(db.path(), wholeSchema()).updateFirst({{rekv::pn1, movedMeanwhile}});
        user.fill("последний номер", typed);
        if (!refusal.isEmpty())
            user.answer(refusal);
        EXPECT_EQ(db.first(rekv::table)[rekv::pn1], stored) << typed.toStdString();
    }
    // After a refusal the form still takes a good number, and a higher counter than any number
    // issued is allowed.
    user.fill("последний номер", "45");
    user.click("Выход");
    EXPECT_EQ(db.first(rekv::table)[rekv::pn1], 45);
}

TEST_F(Service, NumberingFormEditsTheBranchsPersonnelNumbering)
{
    // Looks the row up again at each call, by the branch's number, so that it shows what is stored
    // by then.
    const auto branch = [&] { return db.first(rowsWith(chbas::nn, 1)); };
    desk.settings.basaooo = 1;
    open(avtozz);
    user.click("Присваивать номера кадровым приказам и трудовым договорам");
    user.fill("Приказы: префикс", "К-");
    user.fill("следующий номер приказа", "57");
    user.fill("суффикс договора", "/тд");
    user.click("Присваивать табельные номера новым сотрудникам");
    user.fill("последний табельный номер", "120");
    // A "next" number is given out as it stands, so the lowest one allowed is 1.
    user.fill("следующий номер договора", "0");
    user.answer("не может быть меньше 1");
    user.fill("следующий номер договора", "1");
    Store(db.path(), wholeSchema()).updateAll(rowsWith(chbas::nn, 1), {{chbas::nompri, 60}}); // orders given elsewhere
    // 58 is above the 57 typed earlier but below the 60 that stands in the row by now, so it would
    // give out 58 and 59 again. 60 itself passes, as it is the next number and has not been used.
    user.fill("следующий номер приказа", "58");
    user.answer("не может быть меньше 60");
    user.fill("следующий номер приказа", "60");
    user.click("Выход");

    // This switch is kept in the settings row, whereas the switch for personnel numbers, tabn,
    // belongs to the branch's own row.
    EXPECT_TRUE(settings()[nast::avtopri]);
    const Row numbering = branch();
    EXPECT_EQ(numbering[chbas::prefpri1], "К-");
    EXPECT_EQ(numbering[chbas::nompri], 60);
    EXPECT_EQ(numbering[chbas::nomdog], 1);
    EXPECT_EQ(numbering[chbas::prefdog2], "/тд");
    EXPECT_TRUE(numbering[chbas::tabn]);
    EXPECT_EQ(numbering[chbas::tabno], 120);
}

TEST_F(Service, NumberingFormSaysWhenTheBranchHasNoNumbering)
{
    desk.settings.basaooo = 3;
    open(avtozz);
    EXPECT_TRUE(user.sees("Для базы № 3 нет строки нумерации: её кадровые приказы и трудовые договоры получают "
                          "наименьший номер, какого у них ещё нет, а табельные номера не присваиваются."));
    user.click("Выход");
}

TEST_F(Service, OwnTemplateIsChosenFromTheTemplateFolder)
{
    QDir(folder.path()).mkdir("shabl");
    QFile::copy(outsideFile("своя.dotx"), folder.filePath("shabl/своя.dotx"));
    open(nastot);
    // The list offers the name without its extension, and the setting stores the whole file name:
    // "своя" becomes "своя.dotx".
    user.choose("Шаблон для исходящих", "своя");
    EXPECT_EQ(settings()[nast::sh2], "своя.dotx");
}

TEST_F(Service, LeavingTheRequisitesCarriesThemIntoDocuments)
{
    db.updateFirst({{chtek::nn, 4}, {chtek::ogrn, "прежний"}, {chtek::ruk1, "Иван"}});
    open(rekv);
    user.fill("Полное наименование", "АО «Нить»");
    user.fill("Краткое наименование", "Нить");
    user.fill("ОГРН", "новый");
    user.fill("Почтовый адрес", "а/я 5");
    user.type("Юридический адрес", "ул. Лесная, 1");
    user.closeWindow();

    EXPECT_EQ(desk.settings.basaooo, 1);
    EXPECT_EQ(desk.settings.basaooo1, "АО «Нить»");
    // The requisites for documents do not simply copy the form: adres comes from what was typed,
    // ogrn keeps what chtek held although "новый" was typed, and the earlier ruk1 gives way to an
    // empty value.
    EXPECT_EQ(desk.settings.requisites[chtek::adres], "ул. Лесная, 1");
    EXPECT_EQ(desk.settings.requisites[chtek::ogrn], "прежний");
    EXPECT_EQ(desk.settings.requisites[chtek::ruk1], "");
    EXPECT_EQ(db.first(orgas::table)[orgas::adrorg], "а/я 5");
    EXPECT_THAT(window->windowTitle(), Mentions("(организация: Нить)"));

    // Without an organisation's row the screen must still open and reindex, and must not make such
    // a row by itself.
    db.removeAll(orgas::table);
    open(rekv);
    user.click("Переиндексация базы");
    EXPECT_THAT(user.takeNotices(),
                ElementsAre("Начата переиндексация базы", "База переиндексирована", "Переиндексация завершена"));
    EXPECT_FALSE(db.exists(orgas::table));
}

TEST_F(Service, ExportHoldsTheVisibleRowsOfAnOpenSection)
{
    fillLinks(desk);
    // The second value marks the section as closed to this user, so the export must not offer it.
    desk.links.listings.emplace_back([] { return Listing{"Закрытый раздел", false, syslog::table, {}}; });
    // With svrsv set, the user sees only records that bear their name or group. The first
    // assignment below bears no name and stays out; the second gets "Орлова" from creatorStamp.
    desk.user.svrsv = true;
    desk.user.ispp7 = "Орлова";
    db.insert(poruch::table, {{poruch::npor, 1}, {poruch::sodpor, "чужое"}});
    db.insert(poruch::table, desk.creatorStamp(poruch::visibility)
                                 + Values{{poruch::npor, 2}, {poruch::dpor, desk.today()}, {poruch::sodpor, "=1+1"}});
    open(ott);
    EXPECT_FALSE(user.sees("Закрытый раздел"));
    user.click("Поручения");
    user.click("Экспорт");
    user.takeNotices();

    ASSERT_EQ(launcher.opened.size(), 1);
    QStringList texts;
    for (const Shown& cell : cellsInSuite(launcher.opened[0]))
        texts += cell.text;
    // "=1+1" has to arrive as that text: a cell that took it for a formula would show 2.
    EXPECT_THAT(texts, testing::IsSupersetOf({"Поручения", "Дата поруч.", "2", "14.03.2025", "=1+1"}));
    EXPECT_FALSE(texts.contains("чужое"));
}

TEST_F(Service, BackupSaysWhetherItWorked)
{
    open(arh0);
    user.click("Создать копию");
    user.expectNotice("Укажите существующую папку");
    user.fill("Папка", folder.path());
    user.click("Создать копию");
    user.answer("Выберите другую папку");
    user.fill("Папка", elsewhere.path());
    user.click("Отмена");
    // Choosing a folder and then cancelling must leave nothing in it, not even an empty vmbackup.
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());

    const auto backUp = [&] {
        open(arh0);
        user.click("Обзор…");
        user.chooseFile(elsewhere.path());
        user.click("Создать копию");
        return user.takeNotices();
    };
    const QString started = "Начато архивирование базы в папку \\vmbackup\\";
    EXPECT_THAT(backUp(), ElementsAre(started, "Архивирование базы завершено!"));
    EXPECT_THAT(eventLog(), testing::IsEmpty());

    // A link that leads nowhere cannot be copied, so the backup fails after it has begun: the
    // notice of the start appears, the one of success does not, and the message names the file.
    QFile::link("/nowhere", folder.filePath("logo.jpg"));
    EXPECT_THAT(backUp(), ElementsAre(started));
    user.answer("logo.jpg");
}

TEST_F(Service, RestoreAsksFirstAndClosesTheProgram)
{
    open(arh0);
    user.fill("Папка", elsewhere.path());
    user.click("Создать копию");
    user.takeNotices();
    // A row that the backup lacks: as long as it exists, nothing has been restored.
    db.insert(poruch::table);

    for (const QString answer : {"Нет", "Да"}) {
        // On the second pass this shows that answering "Нет" changed nothing; the row goes only
        // after "Да".
        EXPECT_TRUE(db.exists(poruch::table));
        open(za00);
        user.fill("Папка", elsewhere.filePath("vmbackup"));
        user.click("Проверить");
        user.answer("Резервная копия от 14.03.2025 10:30", answer);
    }
    user.answer("Запустите её заново");
    EXPECT_FALSE(db.exists(poruch::table));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Service, RestoreNamesTheFirstFilesThatRowsNameAndNeitherFolderHas)
{
    // Twelve complaints name images that exist nowhere. The message gives the total of 12, lists
    // the first ten, 10 to 19, and sums up the other two. With two digits throughout, the order of
    // the names is also the order of the numbers.
    for (int number = 10; number <= 21; ++number)
        db.insert(shall::table, {{shall::nreg, number}, {shall::pdf, "lost" + digits(number) + ".jpg"}});
    open(arh0);
    user.fill("Папка", elsewhere.path());
    user.click("Создать копию");
    user.takeNotices();

    open(za00);
    user.fill("Папка", elsewhere.filePath("vmbackup"));
    user.click("Проверить");
    user.answer("Восстановить данные?", "Да");
    QString shown = "Файлов, названных в восстановленных записях, нет ни в копии, ни в папке данных: 12.";
    for (int number = 10; number <= 19; ++number)
        shown += "\nphotos/lost" + digits(number) + ".jpg";
    user.answer(shown + "\n… и ещё 2.\n\nПрограмма будет закрыта.");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Service, HelpShowsTheChosenTopic)
{
    user.run(help);
    user.choose("Разделы справки", "Резервное копирование");
    EXPECT_THAT(dynamic_cast<QTextBrowser&>(user.widget("Текст справки")).toPlainText(), Mentions("vmbackup"));
}

} // namespace
} // namespace tarvel::app
