/*
 * Works the complaint card through a simulated user and checks the complaint's row, its stored
 * image files, the printed and Word cards, and the mail sent from it. The fixture stores two
 * complaints, 57 and 58, and opens the card over a selection restricted and ordered like the
 * journal's; the card writes through that selection and moves it, so several tests look at the
 * selection afterwards. Files go to a temporary folder, scans come from a test scanner and mail
 * goes to a local test server. The last class repeats the setting for release 28.
 */
#include "complaints/card.h"
#include "complaints/rules/card_print.h"
#include "data/attorney.h"
#include "data/complaint_directories.h"
#include "data/complaints.h"
#include "data/contract_children.h"
#include "data/mail.h"
#include "data/settings.h"
#include "support/documents.h"
#include "support/paper.h"
#include "support/planted.h"
#include "support/screen_test.h"
#include "support/smtp_server.h"
#include "support/test_scanner.h"

namespace tarvel::complaints {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

/// Two complaints, and their card over a selection like the journal's.
class ComplaintCard : public ScreenTest {
protected:
    // The release is a parameter so that the class at the end can run the same setting on release
    // 28.
    explicit ComplaintCard(Release release = Release::V29) : ScreenTest(release)
    {
        // The dates fix the order of the journal: 1/25 comes first and 2/25 second.
        first = add(57, "1/25", {{shall::datareg, Date(2025, 3, 5)}});
        second = add(58, "2/25", {{shall::datareg, Date(2025, 3, 6)}});
    }
    // One test leaves the scanner jammed; it is put right here so that the next test does not
    // start with it.
    ~ComplaintCard() override { plugIn(TestScanner::Working); }

    // The key and the number are what every test needs; further fields are appended to them.
    RowId add(int key, const QString& number, const Values& more = {})
    {
        return db.insert(shall::table, Values{{shall::nreg, key}, {shall::nomvnu, number}} + more);
    }
    Selection& select()
    {
        // emplace destroys the selection made before, so a reference from an earlier call must no
        // longer be used, nor a card still be open on it.
        return complaints.emplace(db, desk.visibleRows(shall::visibility).orderedBy(shall::datareg),
                                  desk.access(desk.rights.complaints));
    }
    void openCard(Selection& rows)
    {
        user.run([this, &rows] { vvshal(desk, rows); });
    }
    // Makes a new selection each time. A test that needs the same one twice passes it to the other
    // overload.
    void openCard() { openCard(select()); }
    // Row 0 stands for the first complaint, which most checks are about.
    Row complaint(RowId id = 0) const { return db.row(shall::table, id == 0 ? first : id); }

    /// The card must go before the selection that it shows.
    void TearDown() override
    {
        // The window belongs to the base class and outlives this class's members, so the dialogs
        // are closed here, while the selection still exists. The limit of five keeps a dialog that
        // refuses to close from hanging the run.
        for (int windows = 0; windows < 5 && user.screen().inherits("QDialog"); ++windows)
            user.closeWindow();
    }

    RowId first = 0;
    RowId second = 0;
    std::optional<Selection> complaints;
    const FileStore photos{folder.path(), Folder::photos};
};

TEST_F(ComplaintCard, WritesEachFieldAtOnceAndStepsRoundTheRows)
{
    desk.settings.podrosos = true;
    db.update(first, {{shall::isp2, "ОРЛОВА"}});
    openCard();
    ASSERT_EQ(user.screenName(), "vvshal");
    // No button is pressed to save: the field is in the row as soon as it has been filled.
    user.fill("Содержание документа", "о поставке");
    user.click("Жалоба закрыта");
    EXPECT_EQ(complaint()[shall::podp], "о поставке");
    EXPECT_TRUE(complaint()[shall::zakr]);
    EXPECT_EQ(complaint()[shall::isp2], "ОРЛОВА") << "the reminder list's closing stays as it was";
    EXPECT_EQ(complaint()[shall::dat2], Date());

    QStringList shown;
    // With two rows, the steps go 1/25 to 2/25, past the end to 1/25, and back past the beginning
    // to 2/25.
    for (const char* move : {"Следующая запись", "Следующая запись", "Предыдущая запись"}) {
        user.click(move);
        shown << user.text("№ внутренний");
    }
    EXPECT_THAT(shown, ElementsAre("2/25", "1/25", "2/25"));
    EXPECT_THAT(eventLog(), Contains("переход в жалобу внутр. № 2/25"));
    user.click("Выход");
    EXPECT_EQ(complaints->currentId(), second) << "the journal stands on the complaint shown last";
}

TEST_F(ComplaintCard, AReadOnlyUserChangesOnlyTheComplaintJustCreated)
{
    desk.rights.complaints.noEditing = true;
    Selection& rows = select();
    // The selection itself runs the insertion, which is how it knows the new row as one made here
    // and lets it be edited although the right to edit is missing.
    rows.appendBy([this] { return add(59, "3/25"); });
    openCard(rows);
    ASSERT_EQ(user.screenName(), "vvshal");
    user.fill("Содержание документа", "новая");
    EXPECT_EQ(db.first(rowsWith(shall::nreg, 59))[shall::podp], "новая");

    // Of three rows, two steps show the older complaints, both locked. The third comes round to
    // the new one, which is still open for editing: stepping away does not end the exception.
    for (int step = 0; step < 2; ++step) {
        user.click("Следующая запись");
        EXPECT_NE(user.text("№ внутренний"), "3/25");
        EXPECT_FALSE(user.canUse("Содержание документа"));
        EXPECT_FALSE(user.sees("Вставить"));
    }
    user.click("Следующая запись");
    EXPECT_TRUE(user.canUse("Содержание документа"));
    user.click("Выход");

    // The same selection is passed again, so it is the closing of the card, and not a fresh
    // selection, that ends the exception.
    openCard(rows);
    EXPECT_EQ(user.screenName(), "vvshalwp") << "once its card has closed, it is a complaint like the others";
    EXPECT_FALSE(user.canUse("Содержание документа"));
}

TEST_F(ComplaintCard, StoresItsTwoImagesUnderNamesOfTheirOwn)
{
    openCard();
    user.click("Вставить");
    // The stored name is built from the complaint's key and keeps the ending as the user's file
    // had it: "file57sh" and ".JPEG". The second image gets "filep57sh", so the two cannot
    // overwrite each other.
    user.chooseFile(outsideFile("жалоба.JPEG", "document"));
    EXPECT_EQ(user.text("Файл документа"), "file57sh.JPEG");

    user.click("Вставить");
    // Source and target are the same file here; removing the old file before copying would destroy
    // both.
    user.chooseFile(photos.pathOf("file57sh.JPEG"));
    QFile stored(photos.pathOf("file57sh.JPEG"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), "document") << "choosing the stored file itself loses nothing";

    // A directory under the name the new file would get makes the copy fail. The row must then go
    // on naming the old image.
    QDir().mkpath(photos.pathOf("file57sh.pdf"));
    user.click("Вставить");
    user.chooseFile(outsideFile("ответ.pdf"));
    user.answer("новый файл не записан");
    EXPECT_EQ(complaint()[shall::pdf], "file57sh.JPEG");

    // The index 1 picks the second button of that caption, the one of the second image.
    user.click("Сканер", 1);
    user.click("Вставить", 1);
    user.click("Одна страница в файл JPG");
    user.click("Сканировать");
    EXPECT_EQ(complaint()[shall::pdf1], "filep57sh.JPG");
    // A failed scan must leave the name of the earlier one in the row.
    plugIn(TestScanner::Jammed);
    user.click("Вставить", 1);
    user.click("Сканировать");
    user.answer("замялась бумага");
    EXPECT_EQ(complaint()[shall::pdf1], "filep57sh.JPG");

    user.click("Просмотр", 1);
    EXPECT_THAT(launcher.opened, ElementsAre(photos.pathOf("filep57sh.JPG")));
    // Removing the first image clears its name and deletes its file; the second image keeps its
    // own.
    user.click("Удалить изображение");
    user.answer("Удалить изображение?", "Да");
    EXPECT_EQ(complaint()[shall::pdf], "");
    EXPECT_FALSE(photos.has("file57sh.JPEG"));
    EXPECT_TRUE(photos.has("filep57sh.JPG"));
}

TEST_F(ComplaintCard, PrintsTheOneComplaintItShowsAndStepsOnAfterwards)
{
    desk.settings.oof = false;
    db.update(second, {{shall::otpr, "ООО Альфа"}, {shall::zakr, true}, {shall::fi, "Северный"}});
    openCard();
    user.click("Следующая запись");
    user.click("Печать");
    EXPECT_THAT(previewedText(user),
                AllOf(Mentions("Карточка жалобы"), Mentions("Отправитель ООО Альфа"), Not(Mentions("1/25"))));
    user.closeWindow();
    // The step after printing shows that printing one complaint has not narrowed the selection to
    // it. The next step returns to 2/25 for the Word card.
    user.click("Следующая запись");
    EXPECT_EQ(user.text("№ внутренний"), "1/25");
    user.click("Следующая запись");

    user.click("В Word");
    EXPECT_FALSE(user.canUse("Просмотр", 2)) << "the two before it are the images'";
    user.click("Печать");
    user.expectNotice("ПОДОЖДИТЕ! Идет формирование данных для WORD");
    // The complaint has no due date, so its line shows blanks between the dots.
    EXPECT_THAT(paragraphsOf(launcher.opened.last()),
                IsSupersetOf({"Карточка жалобы.", "№ внутренний:  2/25", "Срок исполнения:   .  .    ",
                              "Филиал:  Северный", "Жалоба закрыта:  да. "}));
    EXPECT_EQ(complaints->size(), 2);
}

TEST_F(ComplaintCard, WritesItsCardForTheOpenSuiteLargeAndUnderItsOwnName)
{
    // Called directly, without a screen, because the lines are built from the row and the suite
    // alone.
    const office::LabelledLines lines = cardLines(complaint(), office::Suite::Open);
    EXPECT_EQ(lines.heading, "Карточка жалобы");
    EXPECT_EQ(lines.storedAs, "ofkar.doc");
    // The size of the lines is given for the open suite.
    EXPECT_EQ(lines.openLineSize, 16);
    ASSERT_EQ(lines.blocks.size(), 1);
    EXPECT_EQ(lines.blocks[0].size(), 18);
    EXPECT_EQ(lines.blocks[0].front(), "№ внутренний:  1/25");
    EXPECT_EQ(lines.blocks[0].back(), "Жалоба закрыта:  нет. ");
}

TEST_F(ComplaintCard, MailsThePartyTheFilesThatExistAndWritesNothingUnsafe)
{
    const SmtpServer smtp;
    // Points the mail settings at the test server, whose port is known only once it has started.
    db.updateFirst({{nast::milot, "law@example.org"}, {nast::serot, SmtpServer::host}});
    desk.settings.smtpss = smtp.port();
    // The directory's name for branch 3 is not the one in the complaint, so only the code can lead
    // to the address.
    db.insert(spruf::table, {{spruf::nnn, 3}, {spruf::naim, "Прежнее имя"}, {spruf::email, "north@example.org"}});
    // The sender holds markup and a line break followed by what reads like a mail header. In the
    // subject the break must become a blank, so that the text stays on one line and adds no
    // recipient.
    db.update(first, {{shall::nfi, 3}, {shall::fi, "Северный"}, {shall::otpr, "ООО <Альфа>\nBcc: spy@example.org"}});
    // Of the complaint's two files, only the first exists in the folder. The third row below
    // belongs to complaint 58 and must not be counted.
    plant(FileStore(folder.path(), Folder::doks), "DOK57a1.txt", "stored");
    db.insert(prdofiss::table, {{prdofiss::nnreg, 57}, {prdofiss::foto1, "DOK57a1.txt"}, {prdofiss::nam, "Смета <1>"}});
    db.insert(prdofiss::table, {{prdofiss::nnreg, 57}, {prdofiss::foto1, "DOK57a2.txt"}});
    db.insert(prdofiss::table, {{prdofiss::nnreg, 58}, {prdofiss::foto1, "DOK58a3.txt"}});
    // Rows of other registers that happen to carry the same number are no files of the complaint.
    plant(FileStore(folder.path(), Folder::dops), "agreement.pdf", "agreement");
    db.insert(prddops::table, {{prddops::nnreg, 57}, {prddops::pdf, "agreement.pdf"}});

    openCard();
    user.click("Отправить E-mail");
    ASSERT_EQ(user.screenName(), "vvsoobshall");
    EXPECT_EQ(user.text("Кому"), "north@example.org") << "found by the branch's code";
    EXPECT_FALSE(user.sees("Доп. соглашения (1)"));
    user.type("Текст сообщения", "Ответьте <b>сразу</b>\nпожалуйста");
    user.click("Файлы Office (2)");
    // Sending first reports the file that is not there and then goes on with the other one.
    user.click("Отправить");
    user.answer("DOK57a2.txt");
    user.answer("отправлено успешно");

    const ReceivedMail mail = smtp.only();
    EXPECT_THAT(mail.recipients, ElementsAre("north@example.org"));
    EXPECT_EQ(mail.subject, "Жалоба номер 1/25 от 05.03.2025 от ООО <Альфа> Bcc: spy@example.org");
    // One attachment, although two files were listed.
    EXPECT_THAT(mail.attachments.values(), ElementsAre("stored"));
    // Text typed by the user is escaped before it enters the HTML, so "<b>" arrives as letters;
    // line breaks become <br>.
    EXPECT_THAT(mail.html.toStdString(), testing::StartsWith("Ответьте &lt;b&gt;сразу&lt;/b&gt;<br>пожалуйста"));
    EXPECT_THAT(mail.html, AllOf(Mentions("Смета &lt;1&gt;"), Not(Mentions("DOK57a2"))));

    const Row message = db.first(soob::table);
    EXPECT_THAT((std::array{message[soob::nn], message[soob::adresat], message[soob::dopnom], message[soob::dopnom1],
                            message[soob::kol1], message[soob::kol2]}),
                ElementsAre(57, 724, 3, 3, 0, 0));
    EXPECT_FALSE(message[soob::dop1] || message[soob::dop2]);
    // The stored message keeps the text as typed, not in its escaped form, and does not name the
    // file that could not be sent.
    EXPECT_THAT(message.text(soob::soobsh), AllOf(Mentions("<b>сразу</b>"), Not(Mentions("DOK57a2"))));
    // One row for the file that was sent, none for the missing one.
    EXPECT_EQ(db.count(dopfiles::table), 1);

    user.click("Просмотреть сообщения");
    EXPECT_EQ(user.screenName(), "soobshashall");
    EXPECT_THAT(eventLog(), IsSupersetOf({"отправлено сообщение Филиала для жалобы № 1/25",
                                          "просмотр сообщений Филиала для жалобы № 1/25"}));
}

TEST_F(ComplaintCard, FindsEachPartysAddressByItsCodeAndName)
{
    db.insert(spruf::table, {{spruf::nnn, 3}, {spruf::naim, "Прежнее имя"}, {spruf::email, "branch@example.org"}});
    // Two senders share the name "Альфа". The complaint's code 4 has to choose the second, not the
    // first match by name.
    db.insert(shalot.table, {{shalot.nnn, 9}, {shalot.name1, "Альфа"}, {shalot.email, "other@example.org"}});
    db.insert(shalot.table, {{shalot.nnn, 4}, {shalot.name1, "Альфа"}, {shalot.email, "sender@example.org"}});
    db.insert(shalpol.table, {{shalpol.nnn, 5}, {shalpol.name1, "Бета"}, {shalpol.email, "recipient@example.org"}});
    db.insert(shalisp::table, {{shalisp::nnn, 6}, {shalisp::fam, "Юдина Л.Б."}, {shalisp::email, "e@example.org"}});
    // The recipient is given by name alone and is still found. The executor has code 6 but no
    // name, so his address stays empty.
    db.update(first, {{shall::nfi, 3},
                      {shall::fi, "Северный"},
                      {shall::notpr, 4},
                      {shall::otpr, "Альфа"},
                      {shall::pol, "Бета"},
                      {shall::nisvnu, 6}});
    openCard();
    QStringList addresses;
    // The four mail buttons share a caption and are told apart by their index, in the order
    // branch, sender, recipient, executor.
    for (int party = 0; party < 4; ++party) {
        user.click("Отправить E-mail", party);
        addresses << user.text("Кому");
        user.click("Отмена");
    }
    // A blank name looks nothing up, whatever its code.
    EXPECT_THAT(addresses, ElementsAre("branch@example.org", "sender@example.org", "recipient@example.org", ""));
    // The messages were all cancelled, so none may have been stored.
    EXPECT_EQ(db.count(soob::table), 0);
}

TEST_F(ComplaintCard, PicksFromTheDirectoriesAndKeepsTheCodeOfATypedName)
{
    db.insert(shalot.table, {{shalot.nnn, 4}, {shalot.name1, "Альфа"}});
    openCard();
    user.click("Отправитель");
    ASSERT_EQ(user.screenName(), "spshal1");
    user.click("Ввод");
    EXPECT_EQ(complaint()[shall::notpr], 4);
    EXPECT_EQ(user.text("Отправитель"), "Альфа");
    // Typing replaces the name only; the code 4 from the earlier pick stays in the row.
    user.fill("Отправитель", "Гамма");
    EXPECT_EQ(complaint()[shall::otpr], "Гамма");
    EXPECT_EQ(complaint()[shall::notpr], 4);
}

TEST_F(ComplaintCard, CountsItsOfficeFilesAndKeepsThemInTheirList)
{
    desk.settings.loklok = true;
    desk.settings.chear = true;
    db.insert(prdofiss::table, {{prdofiss::nnreg, 57}, {prdofiss::nam, "Письмо"}});
    db.insert(prdofiss::table, {{prdofiss::nnreg, 57}, {prdofiss::nam, "Ответ"}});
    // A removed row of the same complaint must not be counted, so the button shows 2 and not 3.
    db.remove(prdofiss::table, db.insert(prdofiss::table, {{prdofiss::nnreg, 57}}));
    openCard();
    user.click("Файлы Office (2)");
    ASSERT_EQ(user.screenName(), "ash1ifa");
    user.click("Добавить файл");
    // The description is the file's name without its ending, while the stored copy is named after
    // the complaint: "DOK57a1.xlsx".
    user.chooseFile(outsideFile("Смета.xlsx"));
    EXPECT_THAT(user.column("Описание"), ElementsAre("Письмо", "Ответ", "Смета"));
    user.clickCell(2, "Описание");
    user.click("Открыть");
    EXPECT_THAT(launcher.opened, ElementsAre(FileStore(folder.path(), Folder::doks).pathOf("DOK57a1.xlsx")));
    user.click("Выход");
    // The count belongs to the complaint shown, so it must be taken anew at each step. Coming
    // back, the button shows 3 with the file just added.
    user.click("Следующая запись");
    EXPECT_TRUE(user.sees("Файлы Office")) << "none for the other complaint";
    user.click("Следующая запись");
    EXPECT_TRUE(user.sees("Файлы Office (3)"));
}

TEST_F(ComplaintCard, LeavesOutWhatTheUserMayNotUse)
{
    // Both flags belong to the user, not to the rights, and they take the buttons off the card
    // instead of disabling them.
    desk.user.neppa = true;
    desk.user.vizapred = true;
    openCard();
    for (const char* caption : {"Отправить E-mail", "Просмотреть сообщения", "Пользователи", "Файлы Office (0)"})
        EXPECT_FALSE(user.sees(caption)) << caption;
    EXPECT_FALSE(user.sees("Текст к изображению документа"));
}

class ComplaintCard28 : public ComplaintCard {
protected:
    // Hands the older release to the fixture, which makes the same two complaints there.
    ComplaintCard28() : ComplaintCard(Release::V28) {}
};

TEST_F(ComplaintCard28, HasNoStepsAndShowsTheTextsBesideTheImagesWhenAsked)
{
    // This setting brings up the text boxes beside the images; what is typed there goes into the
    // complaint's row at once.
    desk.settings.pogena = true;
    openCard();
    EXPECT_FALSE(user.sees("Следующая запись"));
    user.fill("Текст к изображению ответа", "ответ на 2 листах");
    EXPECT_EQ(complaint()[shall::otvet], "ответ на 2 листах");
}

} // namespace
} // namespace tarvel::complaints
