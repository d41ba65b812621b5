/*
 * Checks how the mail address of a document's sender, recipient or executor is found, what a mail
 * about the document says and can attach, and what a sent one leaves in the archive. The first
 * fixture fills the directories and calls documentMail directly on a stored row. The second puts
 * the party's buttons on a small card and sends through a test SMTP server, so that the received
 * message can be compared with the rows in soob and dopfiles. Files are joined to a document by
 * its key, and incoming and outgoing documents keep theirs in separate tables, so equal keys must
 * not mix.
 */
#include "correspondence/mail.h"

#include "data/assignments.h"
#include "data/attorney.h"
#include "data/correspondence.h"
#include "data/correspondence_details.h"
#include "data/hr.h"
#include "data/mail.h"
#include "data/settings.h"
#include "support/planted.h"
#include "support/screen_test.h"
#include "support/smtp_server.h"
#include "support/workstation_test.h"
#include "ui/dialog.h"

namespace tarvel::correspondence {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

/// The three directories of the parties, with namesakes, a vacancy numbered 0 and another organisation's rows.
class DocumentMail : public WorkstationTest {
protected:
    // Branch "1" and organisation 1 are the workstation's own. Petrov's branch "2" and executor
    // 23's organisation 2 are there to be passed over, even when a document gives their exact
    // code.
    DocumentMail()
    {
        ws.settings.upravl = "1";
        ws.settings.basaooo = 1;
        // A document without a code, or with the code "0", must not be taken to mean this row.
        correspondent(0, "Без номера", "zero@example.org");
        correspondent(7, "ООО Ромашка", "romashka@example.org");
        correspondent(8, "ООО Ромашка", "namesake@example.org");
        correspondent(9, "АО Заря", "zarya@example.org");
        employee(0, {"", "", ""}, "Канцелярия", "1", "vacancy@example.org", true);
        employee(12, {"Иванов", "Иван", "Иванович"}, "Канцелярия", "1", "old@example.org", true);
        employee(12, {"Иванов", "Иван", "Иванович"}, "Канцелярия", "1", "ivanov@example.org");
        employee(13, {"Иванов", "Иван", "Иванович"}, "", "1", "namesake@example.org");
        employee(14, {"Петров", "Петр", ""}, "Бухгалтерия", "2", "petrov@example.org");
        // A department rather than a person: the name is empty, and a document reaches it by the
        // department's name, even by just the beginning of it.
        employee(15, {"", "", ""}, "Юридический отдел", "1", "legal@example.org");
        employee(0, {"", "", ""}, "Склад", "1", "store@example.org"); // a department without a number
        executor(21, "Орлова А. В.", "Канцелярия", 1, "orlova@example.org");
        executor(22, "Орлова А. В.", "", 1, "orlova2@example.org");
        executor(23, "Сидоров С. С.", "", 2, "sidorov@example.org");
    }

    void correspondent(int number, const QString& name, const QString& email)
    {
        db.insert(post::table, {{post::nfam, number}, {post::post, name}, {post::email, email}});
    }
    void employee(int number, const QStringList& name, const QString& department, const QString& branch,
                  const QString& email, bool version = false)
    {
        db.insert(sotr::table, {{sotr::nfam, number},
                                {sotr::family, name[0]},
                                {sotr::name, name[1]},
                                {sotr::name1, name[2]},
                                {sotr::spod, department},
                                {sotr::nfil, branch},
                                {sotr::email, email},
                                {sotr::his, version}});
    }
    void executor(int number, const QString& name, const QString& department, int organisation, const QString& email)
    {
        db.insert(ispolpor::table, {{ispolpor::nfam, number},
                                    {ispolpor::ispol, name},
                                    {ispolpor::otdel, department},
                                    {ispolpor::org, organisation},
                                    {ispolpor::email, email}});
    }
    // Stores the values and reads the row back, so documentMail gets a row as the database returns
    // it, including the columns that a case leaves out. Everything but Incoming goes to the
    // outgoing table, so callers pass one of these two kinds.
    Row document(Kind kind, const Values& values)
    {
        const Table& table = kind == Kind::Incoming ? vx::table : is::table;
        return db.row(table, db.insert(table, values));
    }
};

TEST_F(DocumentMail, FindsEachPartyInItsDirectoryAndAHandTypedOneByItsNameAlone)
{
    // The cases walk down the search order. "ООО Ромашка" with code 8 matches on both and gets the
    // namesake, not number 7. "Ромашка" with code 9 matches no row on both, so the code decides
    // and gives "АО Заря". Without a code, the trimmed name gives number 7, the first of the two
    // namesakes. Executor code 23 belongs to another organisation and is passed over, so "Орлова"
    // is found as the beginning of a name.
    const struct {
        Kind kind;
        Party party;
        Values document;
        // Number of the party within the kind of document: 1 recipient, 2 sender and 3 executor of
        // an incoming one, 4, 5 and 6 the same for an outgoing one. The archive stores it with the
        // message.
        int adresat;
        // Empty when nobody is found; the mail is still built, and its address can be typed by
        // hand.
        QString address;
    } cases[] = {
        // Correspondents: by the name and the code, then the code, then the name, then the name in any case.
        {Kind::Incoming, Party::Sender, {{vx::otpr, "ООО Ромашка"}, {vx::notpr, "8"}}, 2, "namesake@example.org"},
        {Kind::Incoming, Party::Sender, {{vx::otpr, "Ромашка"}, {vx::notpr, "9"}}, 2, "zarya@example.org"},
        {Kind::Incoming, Party::Sender, {{vx::otpr, " ООО Ромашка "}}, 2, "romashka@example.org"},
        {Kind::Incoming, Party::Sender, {{vx::otpr, "ооо ромашка"}, {vx::notpr, "0"}}, 2, "romashka@example.org"},
        {Kind::Incoming, Party::Sender, {{vx::otpr, "Неизвестный"}}, 2, ""},
        {Kind::Incoming, Party::Sender, {{vx::notpr, "7"}}, 2, ""}, // no name, no search
        {Kind::Outgoing, Party::Recipient, {{is::pol, "АО Заря"}, {is::npol, "9"}}, 4, "zarya@example.org"},
        {Kind::Outgoing, Party::Recipient, {{is::pol, "Прочие"}}, 4, ""},
        // Employees of this organisation's branch, as the picker writes them, and not their earlier versions.
        {Kind::Incoming,
         Party::Recipient,
         {{vx::pol, "Иванов Иван Иванович (Канцелярия)"}, {vx::npol, "12"}},
         1,
         "ivanov@example.org"},
        {Kind::Incoming, Party::Recipient, {{vx::pol, "Иванов Иван Иванович"}}, 1, "ivanov@example.org"},
        {Kind::Incoming,
         Party::Recipient,
         {{vx::pol, "Иванов Иван Иванович"}, {vx::npol, "13"}},
         1,
         "namesake@example.org"},
        {Kind::Incoming, Party::Recipient, {{vx::pol, "Иванов Иван"}, {vx::npol, "12"}}, 1, "ivanov@example.org"},
        {Kind::Incoming, Party::Recipient, {{vx::pol, "Кто-то"}, {vx::npol, "13"}}, 1, "namesake@example.org"},
        {Kind::Incoming, Party::Recipient, {{vx::pol, "Юридический"}}, 1, "legal@example.org"},
        {Kind::Incoming, Party::Recipient, {{vx::pol, "Петров Петр"}, {vx::npol, "14"}}, 1, ""}, // another branch
        {Kind::Incoming, Party::Recipient, {{vx::pol, "Кто-то"}}, 1, ""}, // not the rows numbered 0
        {Kind::Outgoing,
         Party::Sender,
         {{is::otprav, "Иванов Иван Иванович"}, {is::notprav, "13"}},
         5,
         "namesake@example.org"},
        // Executors of this organisation.
        {Kind::Incoming, Party::Executor, {{vx::dop6, "Орлова А. В."}, {vx::ndop6, "22"}}, 3, "orlova2@example.org"},
        {Kind::Incoming, Party::Executor, {{vx::dop6, "Орлова А. В. (Канц"}}, 3, "orlova@example.org"},
        {Kind::Outgoing, Party::Executor, {{is::ispol, "Орлова"}, {is::nispol, "23"}}, 6, "orlova@example.org"},
        {Kind::Outgoing, Party::Executor, {{is::ispol, "Сидоров С. С."}, {is::nispol, "23"}}, 6, ""},
    };
    for (int line = 1; const auto& [kind, party, values, adresat, address] : cases) {
        // Failures name the case by its place in the table, counted from 1.
        SCOPED_TRACE(line++);
        // Each case stores a document of its own, so the order of the cases does not matter.
        const RecordMail mail = documentMail(ws, kind, party, document(kind, values));
        EXPECT_EQ(mail.party.adresat, adresat);
        EXPECT_EQ(mail.party.address, address);
    }
}

TEST_F(DocumentMail, NamesTheDocumentAndOffersItsOwnKindsOfFiles)
{
    // Blanks around the type, number and content are there to be trimmed; the subject and the
    // event texts below have none of them.
    const Row incoming = document(Kind::Incoming, {{vx::nom, 41},
                                                   {vx::tip, " Письмо "},
                                                   {vx::nmestonah, " ВХ-5 "},
                                                   {vx::datt, Date(2025, 3, 5)},
                                                   {vx::dop5, "О поставке "},
                                                   {vx::foto2, "file41.pdf"}});
    db.insert(fotvx.table, {{fotvx.nnreg, 41}, {fotvx.put, "p41a.jpg"}, {fotvx.nam, "Первая страница"}});
    db.insert(fotvx.table, {{fotvx.nnreg, 41}}); // counted, though it has no file
    // Belongs to document 42 and must stay out of the list of document 41.
    db.insert(fotvx.table, {{fotvx.nnreg, 42}, {fotvx.put, "p42.jpg"}});
    db.insert(vxpril.table, {{vxpril.nomm, 41}, {vxpril.pdf, "file41u1.pdf"}, {vxpril.namepril, "Акт"}});
    // Two office files that are located differently: a name beginning with "dok" lies in the
    // store's folder, any other is used as a path.
    db.insert(avxof.table, {{avxof.nnreg, 41}, {avxof.foto1, "dok41a1.docx"}, {avxof.nam, "Смета"}});
    db.insert(avxof.table, {{avxof.nnreg, 41}, {avxof.foto1, "/srv/общие/счет.xlsx"}});

    // The document names no executor, yet the subject, files and event texts are all filled in:
    // they do not wait for an address.
    const RecordMail in = documentMail(ws, Kind::Incoming, Party::Executor, incoming);
    EXPECT_EQ(in.composer, "vvsoob");
    EXPECT_EQ(in.archive, "soobsha");
    EXPECT_EQ(in.nn, 41);
    EXPECT_EQ(in.subject, "Письмо номер ВХ-5 от 05.03.2025 О поставке");
    EXPECT_EQ(in.party.role, "Исполнителя");
    EXPECT_EQ(in.party.dopnom, 0);
    // Russian grammar asks for two forms of the party: the dative "исполнителю" in the texts about
    // sending, the genitive "исполнителя" in the one about viewing and in the role. One word put
    // into every text would not do.
    EXPECT_EQ(in.party.events.sent, "отправка сообщения исполнителю для входящего № ВХ-5");
    EXPECT_EQ(in.party.events.notSent, "не получилось отправить сообщение исполнителю для входящего № ВХ-5");
    EXPECT_EQ(in.party.events.viewed, "просмотр сообщений исполнителя для входящего № ВХ-5");
    // The groups come in the order of tip: 1 photos, 2 enclosures, 3 files. The same numbers
    // return as kol1 to kol3 in soob and as tip in dopfiles.
    ASSERT_EQ(in.kinds.size(), 3);
    EXPECT_EQ(in.kinds[0].tip, 1);
    ASSERT_EQ(in.kinds[0].files.size(), 2);
    EXPECT_EQ(in.kinds[0].files[0].folder, Folder::phvx);
    EXPECT_EQ(in.kinds[0].files[0].name, "p41a.jpg");
    EXPECT_EQ(in.kinds[0].files[0].op, "фото документа");
    EXPECT_EQ(in.kinds[0].files[0].opis, "Первая страница");
    EXPECT_EQ(in.kinds[1].tip, 2);
    ASSERT_EQ(in.kinds[1].files.size(), 1);
    EXPECT_EQ(in.kinds[1].files[0].folder, Folder::prilvx);
    EXPECT_EQ(in.kinds[1].files[0].op, "приложение");
    EXPECT_EQ(in.kinds[1].files[0].opis, "Акт");
    EXPECT_EQ(in.kinds[2].tip, 3);
    ASSERT_EQ(in.kinds[2].files.size(), 3) << "the office files, then the document's own file";
    EXPECT_EQ(in.kinds[2].files[0].folder, Folder::doks) << "a name that begins with DOK in any case";
    EXPECT_EQ(in.kinds[2].files[0].op, "файл офиса");
    EXPECT_EQ(in.kinds[2].files[0].opis, "Смета");
    EXPECT_EQ(in.kinds[2].files[1].folder, std::nullopt) << "any other name is a full path";
    EXPECT_EQ(in.kinds[2].files[2].folder, Folder::prfile);
    EXPECT_EQ(in.kinds[2].files[2].name, "file41.pdf");
    EXPECT_EQ(in.kinds[2].files[2].op, "файл");
    EXPECT_EQ(in.kinds[2].files[2].opis, "Файл документа");

    // Takes the key 41 of the incoming document on purpose, so files looked up in the wrong table
    // would show. Type and date are left out to see what the subject does without them.
    const Row outgoing = document(Kind::Outgoing, {{is::nomis, 41}, {is::nmestonah, "ИС-2"}, {is::namdok, "Ответ"}});
    db.insert(fotis.table, {{fotis.nnreg, 41}, {fotis.put, "p41.jpg"}});
    db.insert(aisof.table, {{aisof.nnreg, 41}, {aisof.foto1, "DOK41a1.docx"}});
    db.insert(avxof.table, {{avxof.nnreg, 41}, {avxof.foto1, "DOK41a2.docx"}}); // the incoming document's
    const RecordMail out = documentMail(ws, Kind::Outgoing, Party::Sender, outgoing);
    EXPECT_EQ(out.composer, "vvsoob1");
    // The missing type leaves the leading blank. The empty date keeps its ten places, two blanks,
    // a dot, two blanks, a dot and four blanks, so the text stays aligned with a dated one.
    EXPECT_EQ(out.subject, " номер ИС-2 от   .  .     Ответ") << "an empty date as the system prints one";
    EXPECT_EQ(out.party.events.sent, "отправка сообщения отправителю для исходящего № ИС-2");
    ASSERT_EQ(out.kinds.size(), 2) << "no enclosures: those of an outgoing document carry no file";
    EXPECT_EQ(out.kinds[0].files.size(), 1);
    EXPECT_EQ(out.kinds[0].files[0].folder, Folder::phis);
    // The index is not the tip: with no enclosures in between, tip 3 stands at index 1 here and at
    // index 2 for an incoming document.
    EXPECT_EQ(out.kinds[1].tip, 3);
    ASSERT_EQ(out.kinds[1].files.size(), 1) << "no file of its own";
    EXPECT_EQ(out.kinds[1].files[0].name, "DOK41a1.docx");
}

/// The buttons of one party, as a card shows them beside the party's field.
class PartyMailButtons : public ScreenTest {
protected:
    // The smtp member is declared last, yet it is built before this body runs, so its port can be
    // read here. Host and port together lead the card's mail to the test server.
    PartyMailButtons()
    {
        desk.settings.upravl = "1";
        desk.settings.basaooo = 1;
        db.updateFirst({{nast::milot, "law@example.org"}, {nast::serot, SmtpServer::host}});
        desk.settings.smtpss = smtp.port();
        // Angle brackets in the name and two addresses in one field: the name has to be found as
        // it stands, and the mail has to cope with the list.
        db.insert(post::table,
                  {{post::nfam, 7}, {post::post, "ООО <Ромашка>"}, {post::email, "a@example.org, b@x.ru"}});
    }

    // Returns while the card is still open, so the test can go on clicking. The row is therefore
    // captured by value, twice: callers pass a temporary that is gone once this call ends, while
    // the buttons still ask for the document later.
    void open(Kind kind, Party party, const Row& document)
    {
        user.run([&desk = desk, kind, party, document] {
            Dialog card("vvodtest", "Карточка");
            card.setContent(VBox{partyMailButtons(desk, kind, party, [document] { return document; })},
                            {card.closeButton()});
            // The card is a local of the lambda and lives until run() ends, that is, until the
            // window is closed.
            card.run();
        });
    }

    const SmtpServer smtp;
};

TEST_F(PartyMailButtons, SendsEscapedTextWithTheChosenFilesAndKeepsThePlainTextInTheArchive)
{
    const FileStore photos(folder.path(), Folder::phvx);
    // The photo and the letter get real files. The enclosure's file41u1.pdf is named in its row
    // below but planted nowhere, which the second message relies on.
    plant(photos, "p41a.jpg", "page");
    plant(FileStore(folder.path(), Folder::prfile), "file41.pdf", "letter");
    const RowId id = db.insert(vx::table, {{vx::nom, 41},
                                           {vx::tip, "Письмо"},
                                           {vx::nmestonah, "ВХ-5"},
                                           {vx::datt, Date(2025, 3, 5)},
                                           {vx::otpr, "ООО <Ромашка>"},
                                           {vx::notpr, "7"},
                                           {vx::foto2, "file41.pdf"}});
    db.insert(fotvx.table, {{fotvx.nnreg, 41}, {fotvx.put, "p41a.jpg"}, {fotvx.nam, "Стр. <1> & далее"}});
    // A photo row without a file; it must neither break the sending nor enter the message.
    db.insert(fotvx.table, {{fotvx.nnreg, 41}, {fotvx.nam, "без файла"}});
    db.insert(vxpril.table, {{vxpril.nomm, 41}, {vxpril.pdf, "file41u1.pdf"}});
    // Holds a full path outside the store's folders, so the file is attached from where it lies.
    db.insert(avxof.table,
              {{avxof.nnreg, 41}, {avxof.foto1, outsideFile("смета.xlsx", "sheet")}, {avxof.nam, "Смета"}});

    open(Kind::Incoming, Party::Sender, db.row(vx::table, id));
    user.click("Отправить E-mail");
    ASSERT_EQ(user.screenName(), "vvsoob");
    EXPECT_EQ(user.text("Кому"), "a@example.org, b@x.ru");
    // Ends in a blank because the document has no content to follow the date.
    EXPECT_EQ(user.text("Тема"), "Письмо номер ВХ-5 от 05.03.2025 ");
    // Markup and a line break in one text, to tell the two outputs apart: the mail gets escaped
    // characters and a <br>, the archive the text as typed.
    user.fill("Текст сообщения", "Прошу <b>ответить</b>\nдо пятницы");
    // Photos and files are chosen and enclosures are left alone, hence the 0 in the middle of the
    // counts below.
    user.click("Фото документа (1)");
    user.click("Файлы (2)");
    user.click("Отправить");
    user.answer("'Письмо номер ВХ-5 от 05.03.2025 ' отправлено успешно.");

    const ReceivedMail mail = smtp.only();
    EXPECT_THAT(mail.recipients, ElementsAre("a@example.org")) << "the first address only";
    // One content from each place: the photo folder, the outside path and the folder of the
    // document's own files.
    EXPECT_THAT(mail.attachments.values(), UnorderedElementsAre("page", "sheet", "letter"));
    EXPECT_TRUE(mail.html.startsWith("Прошу &lt;b&gt;ответить&lt;/b&gt;<br>до пятницы<br><br><hr>Вложенные файлы:<br>"))
        << mail.html.toStdString();
    EXPECT_TRUE(mail.html.contains(" - Стр. &lt;1&gt; &amp; далее<br>")) << mail.html.toStdString();
    EXPECT_TRUE(mail.html.contains(" - Файл документа")) << mail.html.toStdString();

    const Row message = db.first(soob::table);
    EXPECT_EQ(message[soob::nn], 41);
    EXPECT_EQ(message[soob::adresat], 2);
    // The archive keeps the whole address field, although the mail went to the first address
    // alone.
    EXPECT_EQ(message.text(soob::email), "a@example.org, b@x.ru");
    EXPECT_EQ(message.text(soob::status), "отправлено");
    EXPECT_THAT((std::array{message[soob::kol1], message[soob::kol2], message[soob::kol3]}), ElementsAre(1, 0, 2))
        << "a photo without a file is not attached, so not counted; enclosures were not asked for";
    EXPECT_FALSE(message[soob::dop2]);
    // Names in the archive's list carry an addition after "p41a_"; the test leaves open what it is
    // and checks the text before and after.
    const QString files = message.text(soob::soobsh);
    EXPECT_TRUE(files.startsWith("Прошу <b>ответить</b>\nдо пятницы\n\nВложенные файлы:\np41a_"))
        << files.toStdString();
    EXPECT_TRUE(files.endsWith(" - Файл документа")) << files.toStdString();
    std::vector<std::pair<int, QString>> attached;
    // Photos come before files, and the office file before the document's own, the same order in
    // which documentMail lists them.
    for (const Row& file : db.rows(from(dopfiles::table).orderedBy(Order())))
        attached.emplace_back(file[dopfiles::tip], file.text(dopfiles::op));
    EXPECT_THAT(attached, ElementsAre(std::pair{1, QString("фото документа")}, std::pair{3, QString("файл офиса")},
                                      std::pair{3, QString("файл")}));

    // An enclosure whose file is missing is named and neither listed nor counted, and the message goes without it.
    user.click("Отправить E-mail");
    user.click("Приложения (1)");
    user.click("Отправить");
    // Two notices in this order: first the one naming the missing file, then the success, because
    // the message is sent all the same.
    user.answer("file41u1.pdf");
    user.answer("отправлено успешно");
    const Row second = db.last(from(soob::table));
    // nn1 tells the messages of one document apart and ties the rows of dopfiles to theirs, so a
    // shared value would mix up their attachments.
    EXPECT_NE(second[soob::nn1], message[soob::nn1]);
    EXPECT_THAT((std::array{second[soob::nn], second[soob::adresat], second[soob::kol2]}), ElementsAre(41, 2, 0));
    EXPECT_EQ(db.count(rowsWith(dopfiles::nn1, second[soob::nn1])), 0);
    // With nothing attached the heading must go as well, or the mail would promise files it does
    // not have.
    EXPECT_FALSE(smtp.received().back().html.contains("Вложенные файлы:"));

    user.click("Просмотреть сообщения");
    ASSERT_EQ(user.screenName(), "soobsha");
    EXPECT_THAT(user.column("Статус"), ElementsAre("отправлено", "отправлено"));
    user.closeWindow();
    EXPECT_THAT(eventLog(), IsSupersetOf({"отправка сообщения отправителю для входящего № ВХ-5",
                                          "просмотр сообщений отправителя для входящего № ВХ-5"}));
}

TEST_F(PartyMailButtons, ARefusedAddressIsNotSentAndAnInternalDocumentHasNoButtons)
{
    // "Никто" is in no directory, so the composer has no address to offer and the test types one.
    const RowId id = db.insert(is::table, {{is::nomis, 3}, {is::nmestonah, "ИС-1"}, {is::pol, "Никто"}});
    open(Kind::Outgoing, Party::Recipient, db.row(is::table, id));
    user.click("Отправить E-mail");
    ASSERT_EQ(user.screenName(), "vvsoob1");
    EXPECT_FALSE(user.sees("Приложения")) << "an outgoing document's enclosures have no files";
    user.fill("Кому", "nobody@example.org");
    user.click("Отправить");
    user.answer("не получилось отправить");
    user.closeWindow();
    // A failed message is archived too, with its own status and the number 4 of an outgoing
    // document's recipient, and the failure goes to the event log.
    EXPECT_EQ(db.first(soob::table).text(soob::status), "не отправлено");
    EXPECT_EQ(db.first(soob::table)[soob::adresat], 4);
    EXPECT_THAT(eventLog(), IsSupersetOf({"не получилось отправить сообщение получателю для исходящего № ИС-1"}));

    // An empty row will do, since no button is there to read it.
    open(Kind::Internal, Party::Executor, Row());
    EXPECT_FALSE(user.sees("Отправить E-mail"));
    user.closeWindow();
    // With this set for the user, even a document that has an archived message does not offer the
    // archive.
    desk.user.neppa = true;
    open(Kind::Outgoing, Party::Recipient, db.row(is::table, id));
    EXPECT_FALSE(user.sees("Просмотреть сообщения"));
}

} // namespace
} // namespace tarvel::correspondence
