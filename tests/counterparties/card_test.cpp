/*
 * Drives the counterparty cards as a user would, by captions, and compares the outcome with the
 * stored rows, the event log, the files folder and what was handed to the launcher. Most tests
 * open a record by its number through one of two journal buttons, which sets whether the card can
 * be edited. Records 1, 2 and 3 are a company, a person and an entrepreneur, each with its own
 * card, and added records continue from 4. Lists opened from a card must be left before the card
 * is used again. Tests on CounterpartyScreens28 cover a release whose cards behave differently.
 */
#include "counterparties/fixture.h"
#include "counterparties/lookup_server.h"
#include "data/mail.h"
#include "data/users.h"
#include "platform/file_store.h"
#include "screens/file_preview.h"
#include "screens/record_list.h"
#include "support/documents.h"
#include "support/paper.h"
#include "support/planted.h"
#include "support/smtp_server.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

namespace tarvel::counterparties {
namespace {

using namespace prdspka;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// These captions are both what the tests click and how they choose the mode: open() takes one of
// them, and the loops compare with them to decide what a card should allow.
const QString edit = "Изменить карточку";
const QString view = "Карточка контрагента";
const QString documents = "Отсканированные документы";

TEST_F(CounterpartyScreens, ACompanysCardChecksPicksAndDeclines)
{
    open(1, edit);
    // The notice warns but does not refuse: "123" is found in the stored row at the end.
    user.fill("ОГРН", "123");
    user.expectNotice("ОГРН должен состоять из 13 цифр!");
    user.click("Орг.-правовая форма ЮЛ");
    user.type("Поиск", "публичное");
    user.click("Ввод");
    user.doubleClick("Должность Руководителя");
    user.click("Ввод");
    user.type("ФИО Руководителя", "Ким Анна Юрьевна");
    user.click("Падежи", 1);
    // With no gender chosen yet, the patronymic stays undeclined in "Ким Анне Юрьевна". Choosing
    // "женщина" below makes the stored form "Ким Анне Юрьевне", so the choice must recompute the
    // cases already filled in.
    EXPECT_EQ(user.text("Дательный (кому?)"), "Ким Анне Юрьевна");
    user.click("Выход");
    user.choose("Пол", "женщина");
    user.type("WWW", "example.ru");
    user.doubleClick("WWW");
    user.type("WWW", "--app=file:///etc");
    user.click("Открыть сайт");
    user.answer("не является адресом сайта");
    user.closeWindow();

    const Row row = stored(1);
    EXPECT_THAT((QStringList{row[ogrn], row[nopful], row[dlrukrod], row[rukdat], row[krafio]}),
                ElementsAre("123", "12247", "Генерального директора", "Ким Анне Юрьевне", "Ким А. Ю."));
    EXPECT_THAT(launcher.opened, ElementsAre("http://example.ru"));
    // Versions are rows of the same table, so a saved one would raise the count above the three
    // records.
    EXPECT_EQ(db.count(table), 3) << "the close box saves no version";
}

// Starting from record 3, the next one wraps round to 1, so the three steps show a company, a
// person and an entrepreneur. One step back then leads to the person, record 2.
TEST_F(CounterpartyScreens, StepsAcrossKindsInTheSameMode)
{
    const std::pair<QString, QStringList> walks[] = {{edit, {"kartka", "kartfl", "kartpb"}},
                                                     {view, {"kartk", "kartf", "kartp"}}};
    for (const auto& [button, cards] : walks) {
        open(3, button);
        for (const QString& card : cards) {
            user.click("Следующая запись");
            EXPECT_EQ(user.screenName(), card);
            EXPECT_EQ(user.canUse("ИНН"), button == edit);
        }
        user.click("Предыдущая запись");
        // Escape closes the editable card but leaves the view card open, so the view pass has to
        // leave by the button before the journal can be checked.
        user.press(Qt::Key_Escape);
        if (button == view) {
            EXPECT_EQ(user.screenName(), "kartf") << "only its own button closes the view card";
            user.click("Выход");
        }
        // The journal's cursor follows the card: it was opened on record 3 but now stands on
        // record 2.
        EXPECT_EQ(user.current(nameColumn), "Орлова Анна");
    }
    EXPECT_THAT(eventLog(), Contains("переход в карточку контрагента ООО Вектор"));
}

TEST_F(CounterpartyScreens, ARowOfAKindUnknownOpensAsACompany)
{
    // Both an empty kind and an unfamiliar one are tried with both buttons, as each button picks
    // its card separately. Closing must lead back to the journal in all four cases.
    const std::pair<QString, QString> cases[] = {{edit, "kartka"}, {view, "kartk"}};
    for (const QString kind : {"", "9"}) {
        db.update(stored(1).id(), {{nsdel, kind}}); // as another program may leave it
        for (const auto& [button, card] : cases) {
            open(1, button);
            EXPECT_EQ(user.screenName(), card) << button.toStdString() << " of kind «" << kind.toStdString() << "»";
            user.closeWindow();
            EXPECT_EQ(user.screenName(), "predspkk");
        }
    }
}

// The right to add covers the new record's own card while it is open. Stepping away from it brings
// view cards and read-only lists, even though the walk began on an editable one.
TEST_F(CounterpartyScreens, AUserWhoMayOnlyAddEditsNothingElse)
{
    desk.rights.counterparties.noEditing = true;
    openJournal();
    for (const char* hidden : {"Удалить", "Редактировать", "В Черный Список"})
        EXPECT_FALSE(user.sees(hidden)) << hidden;
    user.click(edit);
    EXPECT_EQ(user.screenName(), "kartk") << "a card that cannot be edited is the view card";
    user.click("Выход");
    EXPECT_THAT(eventLog(), Not(Contains("изменение карточки контрагента ООО Вектор")));
    user.click("Добавить");
    user.type("Наименование Контрагента", "АО Заря");
    user.click("Ввод");
    // Typed on the card of the record just added, number 4. The last expectation finds it stored,
    // so leaving by the next-record button saves the field.
    user.fill("Телефон", "1");
    user.click("Следующая запись");
    EXPECT_EQ(user.screenName(), "kartk");
    user.click(documents);
    user.click("Устав");
    EXPECT_FALSE(user.sees("Добавить пункт") || user.sees("Вставить фото"));
    user.click("Выход");

    // This step goes on from the company to the person, record 2, whose documents include a
    // passport.
    user.click("Следующая запись");
    user.click("Счета контрагента");
    EXPECT_EQ(user.screenName(), "doprekschp");
    user.click("Выход");
    user.click("Дополнительные реквизиты");
    EXPECT_FALSE(user.canUse("Лицевой счет"));
    user.click("Выход");
    user.click(documents);
    user.click("Паспорт");
    EXPECT_EQ(user.screenName(), "spustav1p");
    EXPECT_EQ(stored(4)[tel], "1");
}

TEST_F(CounterpartyScreens, AViewCardOpensTheFullListsForExecutorCodeOneAlone)
{
    // The code "12" begins with 1 yet gets the read-only lists, which shows that the whole code is
    // compared and not its first character.
    for (const auto& [code, contracts, passport] :
         {std::tuple{"1", "spdog", "spustav1"}, {"12", "spdogp", "spustav1p"}, {"2", "spdogp", "spustav1p"}}) {
        // Set before the card opens, so that the card and the lists opened from it see this code.
        desk.user.lev = code;
        open(2, view);
        user.click("Договоры контрагента");
        EXPECT_EQ(user.screenName(), contracts) << code;
        user.click("Выход");
        user.click(documents);
        user.click("Паспорт");
        EXPECT_EQ(user.screenName(), passport) << code;
        // The first exit leaves the passport list and the second the view card, which its own
        // button alone closes.
        user.click("Выход");
        user.click("Выход");
    }
}

// Follows one account from the directory to the card, then adds a second to see which of the two
// the card shows. The view card is enough here, because the accounts list it opens can be edited.
TEST_F(CounterpartyScreens, AnAccountTakesItsBankFromTheDirectoryAndReachesTheCard)
{
    db.insert(spbank::table, {{spbank::nam, "Заречный"}, {spbank::bik, "044525902"}, {spbank::gorod, "Тверь"}});
    open(2, view);
    user.click("Счета контрагента");
    user.click("Добавить пункт");
    user.typeCell(0, "Расчетный счет", "40817");
    user.clickCell(0, "Наименование банка");
    user.click("Добавить пункт");
    // The directory is opened from the city field, but the choice fills in the whole bank, as the
    // БИК/SWIFT check shows.
    user.doubleClick("Город");
    user.click("Ввод");
    EXPECT_EQ(user.text("БИК/SWIFT"), "044525902");
    // Changed after the choice, and the card must then carry this text instead of the directory's
    // "Заречный".
    user.type("Наименование банка", "Заречный, филиал");
    user.type("Корр. счет", "301");
    user.press(Qt::Key_Tab);
    // The short number is reported but kept: the search by "30" below finds the bank through its
    // "301".
    user.expectNotice("Корр. счет должен состоять из 20 цифр!");
    user.click("Ввод");
    user.choose("Поиск по", "Корр. счету");
    user.type("Поиск", "30");
    user.click("Ввод");
    // Two fields are joined into one comparison: the bank's name, then the account number.
    EXPECT_EQ(stored(2)[nambank] + stored(2)[rsbank], "Заречный, филиал40817");
    // The bank's number is kept as text with blanks in front, so a plain "1" would not compare
    // equal.
    EXPECT_EQ(db.first(kontsch::table)[kontsch::nbank], "         1");

    user.click("Добавить пункт");
    user.typeCell(1, "Расчетный счет", "42301");
    // Marking the second account as the main one moves its number to the card at once, without
    // leaving the list.
    user.clickCell(1, "Основной");
    EXPECT_EQ(stored(2)[rsbank], "42301");
    user.click("Удалить пункт");
    user.answer("Удалить эту запись?", "Да");
    user.click("Выход");
    // With the main account deleted, the card falls back to the one that remains instead of
    // keeping the deleted number.
    EXPECT_EQ(stored(2)[rsbank], "40817");
    EXPECT_TRUE(user.sees("Счета контрагента (1)"));
}

TEST_F(CounterpartyScreens, KeepsDocumentsUnderNamesThatNeverClash)
{
    open(1, edit);
    user.click(documents);
    // Buttons with the same caption are counted from 0, so 6 is the seventh slot. The stored name
    // file1a7.JPG carries the counterparty's number 1 and the slot's 7.
    user.click("Файл (нет)", 6);
    user.click("Вставить фото");
    user.chooseFile(outsideFile("письмо.JPG"));
    user.click("Выход");
    EXPECT_TRUE(user.sees("Файл (есть)"));

    user.click("Лицензии");
    EXPECT_EQ(user.text("Организация"), "Общество Вектор");
    // Two pages are added before a file is chosen, so the file goes to the second page and is
    // named file1l2.jpeg.
    user.click("Добавить пункт");
    user.click("Добавить пункт");
    user.click("Вставить фото");
    user.chooseFile(outsideFile("лицензия.jpeg"));
    // The file name cannot be typed over, so a path that climbs out of the documents folder never
    // enters the record.
    EXPECT_FALSE(user.typeCell(1, "Файл фото", "../lusam.dbc"));
    EXPECT_THAT(user.column("№пп"), ElementsAre("1", "2"));
    user.click("Выход");
    EXPECT_TRUE(user.sees("Лицензии (2)") && user.sees("Учред. договор"));
    user.click("В журнал");

    const FileStore files(folder.path(), Folder::kdoks);
    // The stored names keep the extension as it was given, in letters and case, but nothing of the
    // original name. Comparing the whole listing also shows that no stray file was left.
    EXPECT_THAT(QDir(files.path()).entryList(QDir::Files), ElementsAre("file1a7.JPG", "file1l2.jpeg"));
    user.click(view);
    user.click(documents);
    user.click("Просмотр", 6);
    EXPECT_THAT(launcher.opened, ElementsAre(files.pathOf("file1a7.JPG")));
}

// Pages come in any order from a restore, an import or another program: a new one takes a number past all that the
// folder's names hold, and never another page's file.
TEST_F(CounterpartyScreens, ANewPageTakesANumberPastEveryPagesAndWritesOverNoFile)
{
    const FileStore files(folder.path(), Folder::kdoks);
    // Page 2 is inserted before page 1, so the last row holds number 1. A file name built from
    // that row's number and one would be file1s2.jpg, which is already taken.
    db.insert(ustav.table, {{ustav.nnn, 1}, {ustav.dopn, 2}, {ustav.nf, "2"}, {ustav.pdf, "file1s2.jpg"}});
    db.insert(ustav.table, {{ustav.nnn, 1}, {ustav.dopn, 1}, {ustav.nf, "1"}, {ustav.pdf, "file1s1.jpg"}});
    plant(files, "file1s2.jpg", "the second page");
    plant(files, "file1s1.jpg", "the first page");
    open(1, edit);
    user.click(documents);
    user.click("Устав (2)");
    user.click("Добавить пункт");
    user.click("Вставить фото");
    user.chooseFile(outsideFile("устав.jpg", "a new page"));
    EXPECT_EQ(user.current("№пп"), "2") << "shown as the last page's number and one";
    // The names in the folder reach 2, so the new file gets 3, although the page itself is shown
    // as number 2.
    EXPECT_EQ(user.current("Файл фото"), "file1s3.jpg");
    // The old file is read back because the name alone would not reveal that its content had been
    // replaced.
    QFile second(files.pathOf("file1s2.jpg"));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_EQ(second.readAll(), "the second page");
}

TEST_F(CounterpartyScreens28, KeepsEmbeddedObjectsWhereTheSettingsAskForThem)
{
    const QString hint = "* DblClk на поле  Gen, затем DblClk на открывшееся окно  -  просмотр файла";
    open(1, view);
    user.click(documents);
    // The first visit is made with the setting untouched and serves as the contrast: neither the
    // buttons nor the hint appear until pogena is set.
    EXPECT_FALSE(user.sees("Gen") || user.sees(hint));
    user.click("Выход");

    desk.settings.pogena = true;
    user.click(edit);
    user.click(documents);
    EXPECT_TRUE(user.sees(hint));
    user.click("Gen", 1);
    user.click("Вставить фото");
    user.chooseFile(outsideFile("протокол.jpg"));
    user.click("Выход");
    user.click("Лицензии");
    user.click("Добавить пункт");
    EXPECT_TRUE(user.sees(hint));
    // Selecting this cell decides where the next file goes: it is stored as an embedded object,
    // foto1l1.jpg, in this column.
    user.clickCell(0, "Фото");
    user.click("Вставить фото");
    user.chooseFile(outsideFile("лицензия.jpg"));
    user.click("Выход");
    EXPECT_THAT(user.column("Фото"), ElementsAre("foto1l1.jpg"));
    user.click("Выход");
    user.click("В журнал");

    user.click(view);
    user.click(documents);
    user.click("Gen", 1);
    EXPECT_FALSE(user.sees("Вставить фото"));
    auto* preview = QApplication::activeModalWidget()->findChild<FilePreview*>();
    // The event goes straight to the label inside the open preview. sendEvent delivers it before
    // returning and does not take ownership, so a local event is fine and the launcher can be
    // checked on the next line.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, {}, {}, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(preview->findChild<QLabel*>(), &doubleClick);
    EXPECT_THAT(launcher.opened, ElementsAre(FileStore(folder.path(), Folder::kdoks).pathOf("protgen_1.jpg")));
}

TEST_F(CounterpartyScreens, ContactsFollowTheCounterpartyShown)
{
    // The two added companies become records 4 and 5. Each gets a contact person of its own, and
    // record 4 an earlier conversation, so anything carried over from 4 to 5 would show.
    add({"АО Заря"});
    add({"АО Исток"});
    db.insert(sot::table, {{sot::idd, 4}, {sot::fio, "Чужой"}});
    db.insert(sot::table, {{sot::idd, 5}, {sot::fio, "Свой"}});
    db.insert(login9::table, {{login9::parent, "1_"}, {login9::text, "Юрист"}});
    db.insert(hissto::table, {{hissto::idd, 4}, {hissto::priob, "прежний"}});
    open(4, edit);
    user.click("Контакты");
    user.click("Следующая запись");
    EXPECT_THAT(user.column("Причина обращения"), IsEmpty());
    user.click("Добавить");
    // The short form is completed to 01.03.2025, as the printed text shows.
    user.typeCell(0, "Дата контроля", "1.3.25");
    user.clickCell(0, "Контактное лицо с кем велось общение");
    // Accepts the first person offered. It must be "Свой" of record 5; a list still tied to record
    // 4 would offer "Чужой".
    user.click("Ввод");
    user.clickCell(0, "Ответственный");
    user.type("Поиск", "юрист");
    user.click("Ввод");
    // A second row takes the cursor away from the first, whose own colour can then be read.
    user.click("Добавить");
    EXPECT_EQ(user.rowColour(0), desk.reminderColour());
    user.clickCell(0, "Закрыто");
    // The cursor moves off row 0 again before its colour is read; a closed conversation turns grey
    // instead of keeping the reminder colour.
    user.clickCell(1, "Дата");
    EXPECT_EQ(user.rowColour(0), QColor(210, 210, 210));

    user.click("Печать");
    EXPECT_THAT(previewedText(user), Mentions("01.03.2025 Свой Юрист"));
    EXPECT_EQ(db.last(hissto::table)[hissto::namkomp], "АО Исток");
    // The log names the company from which the contacts were opened, while the new conversation is
    // stored under the one stepped to.
    EXPECT_THAT(eventLog(), Contains("контакты контрагента АО Заря"));
}

TEST_F(CounterpartyScreens, PrintsEachKindInEachOfficeProgram)
{
    // The paragraph count guards the layout as a whole, and the listed paragraphs are spot checks
    // that may stand anywhere in it.
    struct Case {
        int number;
        bool openSuite;
        int paragraphs;
        QStringList some;
    };
    const Case cases[] = {
        {1, true, 35, {"Контрагент - Юридическое лицо", "Дата внесения в базу:   14.03.2025", "БИК:   170100"}},
        {1, false, 35, {"Дата доверенности:     .  .    ", "КБК:   "}},
        {2, true, 33, {"Регистрация", "Индекс:   170100", "БИК:   "}},
        {2, false, 37, {"Лицевой счет:   "}},
        {3, true, 48, {"Разрешение на предпринимательскую деятельность"}},
        {3, false, 48, {"Фамилия Имя Отчество:   ИП Юдин"}},
    };
    // One value goes into this field of each record, yet its label depends on the kind: the
    // company's Writer printout has it as "БИК", the person's as "Индекс" with "БИК" left blank.
    db.updateAll(table, {{bik, "170100"}});
    for (const Case& print : cases) {
        desk.settings.oof = print.openSuite;
        open(print.number, view);
        user.click(print.openSuite ? "В OO Writer" : "В MS Word");
        // The company's window writes its button with a capital letter, and the captions are told
        // apart by it.
        user.click(print.number == 1 ? "Печать Карточки" : "Печать карточки");
        user.takeNotices();
        // Taking the last document off the list leaves it empty for the next case.
        const QStringList paragraphs = paragraphsOf(launcher.opened.takeLast());
        EXPECT_EQ(paragraphs.size(), print.paragraphs);
        EXPECT_THAT(paragraphs, IsSupersetOf(print.some));
        user.click("Выход");
    }
}

TEST_F(CounterpartyScreens, TheReportCoversTheVersionsAndDropsTheSearch)
{
    // The version must be saved before the name changes, so that it keeps "Орлова Анна" and the
    // report has two different names to show.
    saveVersion(desk, stored(2));
    db.update(stored(2).id(), {{namek, "Котова Анна"}});
    openJournal();
    user.type("Поиск", "котова");
    user.click(view);
    user.click("Печать карточки");
    EXPECT_EQ(user.screenName(), "karfl");
    EXPECT_THAT(previewedText(user), Mentions("Фамилия Имя Отчество Котова Анна"));
    EXPECT_THAT(previewedText(user), Mentions("Фамилия Имя Отчество Орлова Анна"));
    user.closeWindow();
    EXPECT_EQ(user.screenName(), "kartf");
    user.click("Выход");
    // The count proves that the search for "котова" is gone, and that the saved version is not
    // counted as a counterparty. The cursor still stays on the record that was open.
    EXPECT_TRUE(user.sees("3 контрагента"));
    EXPECT_EQ(user.current(nameColumn), "Котова Анна");
}

TEST_F(CounterpartyScreens, MailsTheCounterparty)
{
    // The server has to live to the end of the test, since its port goes into the settings and the
    // received message is read from it afterwards.
    const SmtpServer smtp;
    db.updateFirst({{nast::milot, "law@example.org"}, {nast::serot, SmtpServer::host}});
    desk.settings.smtpss = smtp.port();
    open(3, edit);
    user.type("E-mail", "a@example.org, b@example.org");
    user.click("Отправить сообщение");
    user.fill("Тема", "Сверка");
    user.click("Отправить");
    user.answer("'Сверка' отпpавлено.");
    // Of the two addresses in the field, the message goes to the first alone.
    EXPECT_THAT(smtp.only().recipients, ElementsAre("a@example.org"));
    const Row message = db.first(soob::table);
    // The last of the three values is the counterparty's number, which ties the stored message to
    // record 3.
    EXPECT_THAT((std::array{message[soob::nn], message[soob::adresat], message[soob::dopnom]}), ElementsAre(0, 61, 3));
    EXPECT_THAT(eventLog(), Contains("отправлено письмо контрагенту ИП Юдин"));
}

TEST_F(CounterpartyScreens, FillsTheCardByItsNumberOrLeavesItAlone)
{
    const QString lookUp = "Заполнить реквизиты по ИНН";
    desk.settings.ddtyes = true;
    // The head starts as a woman with all her forms filled in, so any form that the lookup fails
    // to replace would be plain to see.
    db.update(stored(1).id(), {{fioruk, "Ким Анна"},
                               {pol, "женщина"},
                               {rukrod, "Ким Анны"},
                               {krafio, "Ким А."},
                               {dlruk, "Президент"},
                               {dlrukrod, "Президента"}});
    open(1, edit);
    {
        // The block ends the refusing server before the answering one starts. In between, the
        // whole row is compared, so a partial fill after the refusal would be noticed.
        const LookupServer refusing(desk, 403);
        const Row before = stored(1);
        user.click(lookUp);
        user.answer("не принял ключ");
        EXPECT_TRUE(stored(1) == before);
    }
    const LookupServer server(desk);
    user.click(lookUp);
    EXPECT_EQ(user.text("КПП"), "695001001");
    EXPECT_EQ(user.text("ФИО для подписи"), "Орлов И. И.");
    // Post and name in the genitive are both rebuilt for the new head; "Президента" and "Ким Анны"
    // must not survive.
    EXPECT_EQ(stored(1)[dlrukrod] + ' ' + stored(1)[rukrod], "Генерального директора Орлова Ивана Ильича");

    // A correction by hand outlasts a second lookup, because the forms are rebuilt when the head
    // changes and not on each fill.
    db.update(stored(1).id(), {{rukrod, "исправлено вручную"}});
    user.click(lookUp);
    EXPECT_EQ(stored(1)[rukrod], "исправлено вручную") << "the head is the same";
}

TEST_F(CounterpartyScreens28, TheCardsAreSimplerAndLeadBackToAFreshJournal)
{
    openJournal();
    EXPECT_FALSE(user.sees("3 контрагента"));
    user.type("Поиск", "вектор");
    user.click(edit);
    for (const char* absent : {"Следующая запись", "Пол", "ОКТМО", "Дата св-ва о постановке на учет в орган ГНИ"})
        EXPECT_FALSE(user.sees(absent)) << absent;
    user.click("В журнал");
    // Three rows instead of the one that matched "вектор": going back opens the journal without
    // the earlier search.
    EXPECT_EQ(user.column(nameColumn).size(), 3);

    user.clickCell(1, nameColumn);
    user.click(edit);
    user.fill("Фамилия Имя Отчество", "Орлова Анна Петровна");
    user.click("В журнал");
    EXPECT_EQ(user.current(nameColumn), "Орлова Анна Петровна");
    // Both fields joined give an empty text, so neither is filled: these cards derive no short
    // name or genitive from a changed name.
    EXPECT_EQ(stored(2)[krafio] + stored(2)[rukrod], "");
}

TEST_F(CounterpartyScreens28, ARowOfAKindUnknownOpensAsACompany)
{
    // The kind "9" belongs to none of the three cards, so the company's serves as the fallback
    // here too, and its own button must still lead back to the journal.
    db.update(stored(1).id(), {{nsdel, "9"}});
    open(1, edit);
    EXPECT_EQ(user.screenName(), "kartka");
    user.click("В журнал");
    EXPECT_EQ(user.screenName(), "predspkk");
}

TEST_F(CounterpartyScreens28, TheCardTakesTheJournalsPlaceAndLeavesTheWindowFree)
{
    desk.rights.counterparties.noEditing = true;
    openJournal();
    EXPECT_FALSE(user.sees(edit)) << "this release hides it from a user who may not edit";
    user.clickCell(1, nameColumn);
    user.click(view);
    EXPECT_EQ(user.screenName(), "kartf");
    // The card is no modal dialog, so the rest of the window stays usable while it is open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Looks through all the lists in the workspace, because a journal that was merely covered by
    // the card would still count as visible.
    const QList<RecordList*> lists = desk.workspace.findChildren<RecordList*>();
    EXPECT_TRUE(std::ranges::none_of(lists, &QWidget::isVisible)) << "the journal has closed";
    user.press(Qt::Key_Escape);
    EXPECT_EQ(user.screenName(), "kartf");
    user.click("Выход");
    EXPECT_EQ(user.screenName(), "predspkk");
    // The journal comes back with its cursor on the record whose card was open, not on the first
    // row.
    EXPECT_EQ(user.current(nameColumn), "Орлова Анна");
}

} // namespace
} // namespace tarvel::counterparties
