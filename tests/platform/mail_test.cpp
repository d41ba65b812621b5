/*
 * Sends letters with sendMail to a test SMTP server and compares what arrived with what was
 * written. Most tests start from the same small letter and server address and change one thing, so
 * a refusal can be put down to that change. Failures are expected as Error, and where nothing may
 * go out the server's list of received letters is checked as well. The last two tests use servers
 * that fall silent, to show that both the patience and a stop request end the wait.
 */
#include "platform/mail.h"

#include "core/error.h"
#include "support/printing.h"
#include "support/smtp_server.h"

#include <QTcpServer>

#include <functional>
#include <future>

namespace tarvel {
namespace {

using Security = MailServer::Security;
using testing::ElementsAre;
using testing::IsEmpty;

Letter hello()
{
    return {.from = "law@example.org", .to = "ivanov@example.org", .subject = "Привет", .html = "Текст"};
}

// Leaves security, account and patience at their defaults; tests that need others set them on the
// result.
MailServer addressOf(const SmtpServer& smtp)
{
    return {.host = SmtpServer::host, .port = smtp.port()};
}

// Returns the path it was given, so that a file can be made right inside a letter's list of
// attachments.
QString writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

TEST(Mail, ArrivesAsWritten)
{
    const SmtpServer smtp;
    const QTemporaryDir folder;
    // Quotes, a semicolon, a percent sign and letters outside ASCII all have to be quoted or
    // encoded in a MIME header, or the name would arrive cut or changed.
    const QString longName = "Дополнительное соглашение № 5 к договору \"Ёлка\"; 100% копия_12.pdf";
    // The length is given because the data starts with a zero byte, at which a C string would end.
    // The line holding a single dot would end the letter in SMTP if it were sent as it is.
    const QByteArray binary("\0\xff\r\n.\r\nQUIT\r\n", 13);
    const Letter letter{
        .from = "Юридический отдел <law@example.org>",
        .to = "ivanov@example.org,petrov@почта.рф",
        .subject = "Поручение номер 12 от 05.03.2024: подготовить отзыв на иск 📎 ООО «Ромашка»",
        .html = "Первая<br>\r\n.\r\n" + QString(1'000'000, u'я'),
        .attachments = {writeFile(folder.filePath(longName), binary), writeFile(folder.filePath("пустое.eml"), "")},
    };

    // Sends from a thread other than the test's own; get() rethrows here whatever the sending
    // threw.
    std::async(std::launch::async, [&] { sendMail(addressOf(smtp), letter); }).get();

    const ReceivedMail mail = smtp.only();
    EXPECT_EQ(mail.sender, "law@example.org");
    EXPECT_EQ(mail.from, letter.from);
    // The envelope takes bare addresses, with the Cyrillic domain in its ASCII form, while the
    // From header above keeps the display name.
    EXPECT_THAT(mail.recipients, ElementsAre("ivanov@example.org", "petrov@xn--80a1acny.xn--p1ai"));
    EXPECT_EQ(mail.subject, letter.subject);
    EXPECT_EQ(mail.html, letter.html);
    EXPECT_EQ(mail.attachments, (QMap<QString, QByteArray>{{longName, binary}, {"пустое.eml", ""}}));
}

TEST(Mail, LineBreaksInTheSubjectBecomeBlanks)
{
    const SmtpServer smtp;
    Letter letter = hello();
    // Sent unchanged, the text after the first break would become a header of its own and add a
    // recipient. Each break turns into one blank, whether it is "\r\n" or "\n".
    letter.subject = "Тема\r\nBcc: spy@example.org\nещё";

    sendMail(addressOf(smtp), letter);

    EXPECT_EQ(smtp.only().subject, "Тема Bcc: spy@example.org ещё");
    EXPECT_FALSE(smtp.only().headers.contains("Bcc"));
}

TEST(Mail, NothingIsSentUnlessAllOfItCanBe)
{
    const SmtpServer smtp;
    for (const char* address :
         {"", "ivanov", "a@example.org\n", "a@example.org\r\nBcc: spy@example.org",
          "a@example.org>\r\nRCPT TO:<spy@example.org", "a@example.org> NOTIFY=NEVER", "Имя\r\nBcc: <a@example.org>"}) {
        // The same bad addresses are tried as sender and as recipient, since both end up in SMTP
        // commands and in headers.
        for (QString Letter::* field : {&Letter::from, &Letter::to}) {
            Letter letter = hello();
            letter.*field = address;
            EXPECT_THROW(sendMail(addressOf(smtp), letter), Error) << address;
        }
    }

    Letter refused = hello();
    // The first recipient is a good one, yet the refusal of the second keeps the letter from both.
    refused.to += ",nobody@example.org";
    EXPECT_THAT([&] { sendMail(addressOf(smtp), refused); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("сервер отказал: 550 No such user")));

    Letter incomplete = hello();
    incomplete.attachments = {"/no/such/file.pdf"};
    EXPECT_THROW(sendMail(addressOf(smtp), incomplete), Error);

    // Looked at after all the failures, so one letter that slipped through in any of them would
    // show here.
    EXPECT_THAT(smtp.received(), IsEmpty());
}

TEST(Mail, SignsInOverVerifiedTls)
{
    for (const auto& [option, security] :
         {std::pair{"starttls", Security::StartTls}, {"implicit", Security::ImplicitTls}}) {
        SCOPED_TRACE(option);
        // The password holds a colon, an at sign and Cyrillic letters, which would be misread if
        // it were pasted into a URL unencoded.
        const SmtpServer smtp({"--tls", option, "--account", "law", "па:роль@1"});
        MailServer server = addressOf(smtp);
        server.security = security;
        server.account = {"law", "па:роль@1"};
        EXPECT_THROW(sendMail(server, hello()), Error) << "the certificate is nobody's";

        server.authorities = smtp.certificate();
        sendMail(server, hello());

        MailServer otherName = server;
        // The authority is now known, and it is the same server, but its certificate does not
        // cover this name.
        otherName.host = "localhost";
        EXPECT_THROW(sendMail(otherName, hello()), Error);
        server.account->password = "другой";
        EXPECT_THROW(sendMail(server, hello()), Error);
        EXPECT_TRUE(smtp.only().encrypted);
    }
}

TEST(Mail, NeverFallsBackToClearText)
{
    // Started without --tls, so the server has no encryption to offer when it is asked for.
    const SmtpServer smtp;
    MailServer server = addressOf(smtp);
    server.security = MailServer::securityFor(true, server.port);

    EXPECT_THROW(sendMail(server, hello()), Error);
    EXPECT_THAT(smtp.received(), IsEmpty());
    EXPECT_EQ(MailServer::securityFor(true, 465), Security::ImplicitTls);
}

TEST(Mail, GivesUpOnASilentDeadOrUnnamedServer)
{
    // The system completes connections to a listening socket even if nobody accepts them, so the
    // client connects and then waits for a greeting until its one second is up.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    MailServer server{.host = SmtpServer::host, .port = silent.serverPort(), .patience = std::chrono::seconds(1)};
    EXPECT_THROW(sendMail(server, hello()), Error);

    // With the listener closed the port refuses connections, which is reported differently from
    // silence.
    silent.close();
    EXPECT_THAT([&] { sendMail(server, hello()); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("сервер не отвечает. Проверьте его адрес")));

    server.host = "";
    EXPECT_THROW(sendMail(server, hello()), Error);
}

// A way out asks the sending to stop: it gives up on a server that keeps silent at once, not after its patience,
// whether the server never greets or never answers the letter's end, where libcurl asks nothing while it waits.
TEST(Mail, GivesUpOnASilentServerOnceAStopIsAsked)
{
    QTcpServer neverGreets;
    ASSERT_TRUE(neverGreets.listen(QHostAddress::LocalHost));
    SmtpServer neverAnswersTheEnd({"--silent-after-data"});
    // Each function waits until the sending has reached the point where its server falls silent; a
    // stop asked earlier would test something else. The order matches that of the ports below.
    const std::function<bool()> silent[] = {
        [&] { return neverGreets.waitForNewConnection(60'000); },
        [&] { return neverAnswersTheEnd.said("silent"); },
    };
    const int ports[] = {neverGreets.serverPort(), neverAnswersTheEnd.port()};
    for (int server = 0; server < 2; ++server) {
        SCOPED_TRACE(server == 0 ? "never greets" : "never answers the letter's end");
        // With an hour's patience, a quick end can come only from the stop.
        const MailServer address{.host = SmtpServer::host, .port = ports[server], .patience = std::chrono::hours(1)};
        std::stop_source stop;
        // Declared after the address and the stop source, because the future's destructor waits
        // for the thread, which still uses both.
        auto sending = std::async(std::launch::async, [&] { sendMail(address, hello(), stop.get_token()); });
        ASSERT_TRUE(silent[server]()) << "it waits on the server";
        stop.request_stop();
        EXPECT_THAT([&] { sending.get(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("прервана")));
    }
}

} // namespace
} // namespace tarvel
