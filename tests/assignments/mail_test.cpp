/*
 * Drives the mail form of an assignment card and checks what one message leaves behind: the letter
 * received by the SMTP test server, the soob row, the copies in the mail folder and the event log.
 * The fixture's constructor stores the server settings and two assignments. A test then goes
 * through openCard, compose, perhaps addFile, and send, in that order, because the later steps act
 * on the form that compose opens.
 */
#include "assignments/card.h"
#include "data/assignments.h"
#include "data/mail.h"
#include "data/settings.h"
#include "data/users.h"
#include "platform/file_store.h"
#include "platform/secrets.h"
#include "support/screen_test.h"
#include "support/smtp_server.h"

namespace tarvel::assignments {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The values are passed to user.click as the index among buttons with one caption, so their order
// has to match the order of those buttons on the card.
enum Party { Source, Executor1, Executor2 };

class AssignmentMail : public ScreenTest {
protected:
    AssignmentMail()
    {
        assignments.setParent(window.get());
        // The password is stored encrypted with the key from the test folder, and its clear text
        // has to match the account smtp is started with, because autentif is on.
        db.updateFirst({{nast::milot, "law@example.org"},
                        {nast::serot, SmtpServer::host},
                        {nast::urot, "law"},
                        {nast::perot, Vault(folder.path()).encrypt("тайна")}});
        // smtp is declared further down, but members are built before this body runs, so its port
        // is already known here.
        desk.settings.smtpss = smtp.port();
        desk.settings.autentif = true;

        db.insert(istporu::table, {{istporu::istoch, "Директор по праву"}, {istporu::email, "other@example.org"}});
        db.insert(istporu::table, {{istporu::istoch, "Директор"}, {istporu::email, "boss@example.org, b@example.org"}});
        // Letters from this user go out from email, letters to her arrive at email1, and podp is
        // the signature.
        orlova = db.insert(login9::table, {{login9::text, "Орлова"},
                                           {login9::email, "from.orlova@example.org"},
                                           {login9::email1, "orlova@example.org"},
                                           {login9::podp, "Орлова\nюрист"}});
        // Number 13 is there to step to, as a record without messages. Both leave the second
        // executor blank.
        for (int number : {12, 13}) {
            db.insert(poruch::table, {{poruch::npor, number},
                                      {poruch::dpor, Date(2025, 3, 5)},
                                      {poruch::istpor, "Директор"},
                                      {poruch::ispol1, "Орлова"}});
        }
    }

    void openCard()
    {
        assignments.showAll();
        user.run([this] { showCard(desk, assignments, "vvodpor"); });
    }
    void compose(Party party) { user.click("Отправить E-mail", party); }
    void addFile(const QString& name, const QByteArray& content = "content")
    {
        user.click("Добавить файл");
        user.chooseFile(outsideFile(name, content));
    }
    // A fragment is enough for outcome: some tests pass «отправлено успешно», others the full text
    // with the subject in it.
    void send(const QString& outcome)
    {
        user.click("Отправить");
        user.answer(outcome);
    }
    QStringList copies() const { return QDir(FileStore(folder.path(), Folder::mail).path()).entryList(QDir::Files); }

    const SmtpServer smtp{{"--account", "law", "тайна"}};
    Selection& assignments =
        *new Selection(db, poruch::table); // owned by the window, so that it outlasts a card left open
    RowId orlova = 0;
};

TEST_F(AssignmentMail, GoesToTheSourceWithAFile)
{
    openCard();
    compose(Source);
    EXPECT_EQ(user.screenName(), "vvsoobporuch");
    EXPECT_THAT(user.title(), Mentions("Источника поручения: Директор"));
    user.fill("Текст сообщения", "Готово.\nОтчёт во вложении.");
    // The removed file has already used suffix 1, so the next one is stored as Отчёт_2.pdf, and
    // the folder ends up with that copy alone.
    addFile("Лишний.txt");
    user.click("Убрать файл");
    addFile("Отчёт.pdf", "%PDF");
    user.typeCell(0, "Описание", "за март");
    send("'Поручение номер 12 от 05.03.2025' отправлено успешно.");

    const ReceivedMail mail = smtp.only();
    EXPECT_EQ(mail.sender, "law@example.org");
    EXPECT_THAT(mail.recipients, ElementsAre("boss@example.org"));
    EXPECT_EQ(mail.subject, "Поручение номер 12 от 05.03.2025");
    EXPECT_EQ(mail.html, "Готово.<br>Отчёт во вложении.<br><br><hr>Вложенные файлы:<br>Отчёт_2.pdf - за март");
    EXPECT_EQ(mail.attachments, (QMap<QString, QByteArray>{{"Отчёт_2.pdf", "%PDF"}}));
    EXPECT_THAT(copies(), ElementsAre("Отчёт_2.pdf"));

    const Row row = db.first(soob::table);
    EXPECT_THAT((std::array{row[soob::nn], row[soob::adresat], row[soob::kol4]}), ElementsAre(12, 924, 1));
    EXPECT_EQ(row[soob::email], "boss@example.org, b@example.org");
    EXPECT_EQ(row[soob::datt], clock.moment);
    EXPECT_EQ(row[soob::status], "отправлено");
    EXPECT_THAT(eventLog(), ElementsAre("отправлено сообщение для Источника поручения № 12"));
}

// With poemella set, the sender is the loaded user's login9::email instead of nast::milot. The
// text is left empty, so the letter holds just two breaks and the signature.
TEST_F(AssignmentMail, IsSignedAndSentFromTheUsersOwnAddress)
{
    desk.settings.poemella = true;
    desk.user = User::load(db, db.row(login9::table, orlova), "Орлова", desk.release);
    openCard();
    compose(Executor1);
    send("отправлено успешно");

    EXPECT_EQ(smtp.only().sender, "from.orlova@example.org");
    EXPECT_THAT(smtp.only().recipients, ElementsAre("orlova@example.org"));
    EXPECT_EQ(smtp.only().html, "<br><br>Орлова<br>юрист");
    EXPECT_EQ(db.first(soob::table)[soob::poll], "ОРЛОВА");
}

// The cancelled form has used up 1, so the next message is stored with nn1 equal to 2. The row and
// the copy of the attached file go away with the cancellation.
TEST_F(AssignmentMail, CancellingSpendsTheNumberAndLeavesNothingElse)
{
    openCard();
    compose(Source);
    addFile("Отчёт.pdf");
    user.type("Тема", "Не дописано");
    // Return in the subject must neither send nor close the form: the next step still needs its
    // cancel button, and no soob row may appear.
    user.press(Qt::Key_Return);
    user.click("Отмена");

    EXPECT_FALSE(db.exists(soob::table));
    EXPECT_FALSE(db.exists(dopfiles::table));
    EXPECT_THAT(copies(), IsEmpty());
    EXPECT_THAT(eventLog(), IsEmpty());

    compose(Source);
    send("отправлено успешно");
    EXPECT_EQ(db.first(soob::table)[soob::nn1], 2);
}

TEST_F(AssignmentMail, AFailureIsKeptInTheArchiveOfItsPartyAndRecordOnly)
{
    openCard();
    compose(Executor2);
    EXPECT_EQ(user.text("Кому"), "");
    user.fill("Текст сообщения", "Без адреса");
    send("не получилось отправить.\nПроверьте доступность интернета, настройки почтового сервера и правильность "
         "e-mail\n\nНеверный адрес электронной почты: «».");
    // The first attempt fails on the blank address, this one on the server's 550 reply. Both are
    // archived as «не отправлено».
    compose(Executor2);
    user.fill("Кому", "nobody@example.org");
    send("не получилось отправить.\nПроверьте доступность интернета, настройки почтового сервера и правильность "
         "e-mail\n\nПисьмо не передано почтовому серверу: сервер отказал: 550 No such user");

    user.click("Просмотреть сообщения", Executor2);
    EXPECT_THAT(user.column("Статус"), ElementsAre("не отправлено", "не отправлено"));
    // The archive lists the newest message first, so row 1 is the earlier attempt, the one without
    // an address.
    user.clickCell(1, "Статус");
    EXPECT_EQ(user.text("Текст сообщения"), "Без адреса");
    EXPECT_FALSE(user.canUse("Текст сообщения"));
    EXPECT_EQ(eventLog().first(), "не получилось отправить сообщение Исполнителю 2 для поручения № 12");
    EXPECT_EQ(eventLog().last(), "просмотр сообщений Исполнителя 2 для поручения № 12");
    user.click("Выход");

    // The other executor of 12, and then the same executor of 13, must show nothing: a message
    // belongs to the pair of party and record.
    user.click("Просмотреть сообщения", Executor1);
    EXPECT_THAT(user.column("Статус"), IsEmpty());
    user.click("Выход");
    assignments.step(1);
    user.click("Просмотреть сообщения", Executor2);
    EXPECT_THAT(user.column("Статус"), IsEmpty());
    EXPECT_THAT(smtp.received(), IsEmpty());
}

TEST_F(AssignmentMail, ALostKeyIsNamedAndTheMessageIsKept)
{
    QFile::remove(folder.filePath(keyFileName));
    openCard();
    compose(Source);
    // Two messages appear in turn: one that names the key file, answered inside send, and then the
    // general failure, answered below.
    send(keyFileName);
    user.answer("не получилось отправить");

    EXPECT_EQ(db.first(soob::table)[soob::status], "не отправлено");
}

TEST_F(AssignmentMail, HostileTextsArriveAsTextAndAreKeptAsTyped)
{
    // The filler makes 600,000 characters. The text before it has a line with a single dot, which
    // would end the letter early in SMTP if it were sent unescaped, and a line that starts with
    // dots.
    const QString filler = QString("слово ").repeated(100'000);
    const QString text = "<b>a & b</b>\n.\n../" + filler;
    openCard();
    compose(Source);
    // The line break has to turn into a space, otherwise the rest would become a mail header of
    // its own and add a recipient.
    user.fill("Тема", "<b>100%\nBcc: spy@example.org");
    user.fill("Текст сообщения", text);
    // The copy's name drops the leading path and gets the suffix, giving <i>_1.txt, while the
    // description in the letter keeps the path without the extension.
    addFile("..\\..\\<i>.txt");
    send("отправлено успешно");

    const ReceivedMail mail = smtp.only();
    EXPECT_EQ(mail.subject, "<b>100% Bcc: spy@example.org");
    EXPECT_THAT(mail.recipients, ElementsAre("boss@example.org"));
    EXPECT_EQ(mail.html, "&lt;b&gt;a &amp; b&lt;/b&gt;<br>.<br>../" + filler
                             + "<br><br><hr>Вложенные файлы:<br>&lt;i&gt;_1.txt - ..\\..\\&lt;i&gt;");
    EXPECT_THAT(copies(), ElementsAre("<i>_1.txt"));
    EXPECT_TRUE(db.first(soob::table)[soob::soobsh].startsWith(text));

    // A line break inside an address must stop the sending altogether, so the server still has
    // just the one letter from before.
    db.updateAll(istporu::table, {{istporu::email, "boss@example.org \r\nRCPT TO:<spy@example.org>"}});
    compose(Source);
    send("не получилось отправить");
    EXPECT_EQ(smtp.received().size(), 1U);
}

TEST_F(AssignmentMail, IsHiddenFromAUserWithoutMail)
{
    desk.user.neppa = true;
    openCard();

    EXPECT_FALSE(user.sees("Отправить E-mail"));
    EXPECT_FALSE(user.sees("Просмотреть сообщения"));
}

} // namespace
} // namespace tarvel::assignments
