/*
 * Sends a contract's files by mail through a test SMTP server and checks what arrived and what was
 * recorded. The message offers two files, of which just page.jpg is planted. Both tests start from
 * composeMail and act in its dialog.
 */
#include "screens/record_mail.h"

#include "data/mail.h"
#include "data/settings.h"
#include "support/planted.h"
#include "support/screen_test.h"
#include "support/smtp_server.h"

namespace tarvel {
namespace {

using testing::ElementsAre;

class RecordMailTest : public ScreenTest {
protected:
    RecordMailTest()
    {
        db.updateFirst({{nast::milot, "law@example.org"}, {nast::serot, SmtpServer::host}});
        desk.settings.smtpss = smtp.port();
        plant(FileStore(folder.path(), Folder::photos), "page.jpg", "page");
    }

    void compose()
    {
        user.run([this] { composeMail(desk, mail); });
    }

    // As a member, the server is built before the constructor's body runs, which reads its port.
    const SmtpServer smtp;
    RecordMail mail{
        .composer = "vvsoobd",
        .archive = "soobshad",
        .nn = 7,
        .subject = "Договор 7",
        .party = {.adresat = 50, .role = "Филиала", .name = "Тверь", .address = "tver@example.org", .events = {}},
        .kinds = {{1, "Фото", {{Folder::photos, "page.jpg", "фото", ""}, {Folder::photos, "lost.jpg", "фото", ""}}},
                  {3, "Файлы", {{Folder::photos, "page.jpg", "файл", ""}}}},
    };
};

TEST_F(RecordMailTest, AMissingFileIsNamedAndTheRestGoes)
{
    compose();
    user.click("Фото (2)");
    user.click("Отправить");
    user.answer("lost.jpg");
    user.answer("отправлено успешно");
    // The file that exists is still sent, under a numbered name.
    EXPECT_THAT(smtp.only().attachments.keys(), ElementsAre("page_1.jpg"));
}

TEST_F(RecordMailTest, ARefusedWriteLeavesTheTextInTheDialog)
{
    compose();
    user.fill("Текст сообщения", "Долго писал");
    // With no waiting for the lock, the write is refused at once instead of holding up the test.
    db.waits().setLockWait({});
    Store other(db.path(), wholeSchema());
    // A second connection's open transaction blocks the write until the lambda returns.
    other.transaction([this] {
        user.click("Отправить");
        user.answer("");
        EXPECT_EQ(user.text("Текст сообщения"), "Долго писал");
    });

    user.click("Отправить");
    user.answer("отправлено успешно");
    EXPECT_EQ(smtp.only().html, "Долго писал");
    // The refused attempt left no record, so there is one message and one row.
    EXPECT_EQ(db.count(soob::table), 1);
}

} // namespace
} // namespace tarvel
