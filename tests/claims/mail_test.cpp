/*
 * Checks how a claim's party is looked up in the directories and how mail to that party is
 * composed, sent, stored and listed. The lookup test calls claimMail directly on rows it inserts;
 * the others press the pair of buttons made by mailButtons inside a modal dialog. The sending
 * tests use a local SMTP server, so one action can be compared at both ends: what the server
 * received and what the soob table and event log recorded.
 */
#include "claims/mail.h"
#include "data/assignments.h"
#include "data/attorney.h"
#include "data/claim_directories.h"
#include "data/claim_files.h"
#include "data/claims.h"
#include "data/courts.h"
#include "data/mail.h"
#include "data/settings.h"
#include "support/planted.h"
#include "support/screen_test.h"
#include "support/smtp_server.h"
#include "ui/dialog.h"

namespace tarvel::claims {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

using ClaimMailRules = WorkstationTest;

// A nonzero number on the claim decides the directory row even when the name disagrees; without
// one the trimmed name must match exactly, including letter case.
TEST_F(ClaimMailRules, FindsThePartyByNumberAndNameAndANumberlessOneByNameAlone)
{
    // This row would match a claim with neither number nor name, so an empty name has something to
    // find wrongly.
    db.insert(spruf::table, {{spruf::nnn, 0}, {spruf::naim, ""}, {spruf::email, "nameless@example.org"}});
    db.insert(spruf::table, {{spruf::nnn, 3}, {spruf::naim, "Прежнее"}, {spruf::email, "old@example.org"}});
    db.insert(spruf::table, {{spruf::nnn, 5}, {spruf::naim, "Северный"}, {spruf::email, " north@example.org "}});
    db.insert(spistez::table, {{spistez::istez, "Заря"}, {spistez::email, "typed@example.org"}});
    // Same name as the row above but numbered, and with a leading zero: "031" has to match a
    // claim's "31", which shows the numbers are not compared as text.
    db.insert(spistez::table, {{spistez::istez, "Заря"}, {spistez::nnn, "031"}, {spistez::email, "z31@example.org"}});
    db.insert(spotvet::table, {{spotvet::otvet, "Лен"}, {spotvet::nnn, "8"}, {spotvet::email, "len@example.org"}});
    db.insert(dlspsud::table,
              {{dlspsud::nsud, 2}, {dlspsud::namsud, "Арбитражный суд"}, {dlspsud::email, "a@example.org"}});
    // Two namesakes differ only by department. The claim holds "name (department)" in one string,
    // so the part in brackets picks between nfam 4 and 5.
    db.insert(ispolpor::table, {{ispolpor::ispol, "Орлова А. В."},
                                {ispolpor::otdel, "Юр. отдел"},
                                {ispolpor::email, "o@example.org"},
                                {ispolpor::nfam, 4}});
    db.insert(ispolpor::table,
              {{ispolpor::ispol, "Орлова А. В."}, {ispolpor::email, "p@example.org"}, {ispolpor::nfam, 5}});

    // Expected dopnom is the claim's own number where it has one, even if no address is found:
    // branch 5 with an empty name gives "" and 5. Courts and executors carry no number on the
    // claim, so theirs comes from the directory row, such as nsud 2, and is 0 when nothing
    // matches.
    const struct {
        ClaimParty party;
        Values claim;
        QString address;
        int dopnom;
    } cases[] = {
        {ClaimParty::Branch, {{ysk::nfil, 3}, {ysk::fil, "Северный"}}, "old@example.org", 3},
        {ClaimParty::Branch, {{ysk::nfil, 0}, {ysk::fil, "Северный"}}, "north@example.org", 0},
        {ClaimParty::Branch, {{ysk::nfil, 5}, {ysk::fil, ""}}, "", 5},
        {ClaimParty::Plaintiff, {{ysk::nistez, "31"}, {ysk::istez, "Заря"}}, "z31@example.org", 31},
        {ClaimParty::Plaintiff, {{ysk::nistez, ""}, {ysk::istez, " Заря "}}, "typed@example.org", 0},
        {ClaimParty::Plaintiff, {{ysk::nistez, ""}, {ysk::istez, "заря"}}, "", 0},
        {ClaimParty::Defendant, {{ysk::notvet, "8"}, {ysk::otvet, "Лен-2"}}, "len@example.org", 8},
        {ClaimParty::Court, {{ysk::naimsud, " Арбитражный суд "}}, "a@example.org", 2},
        {ClaimParty::Court, {{ysk::naimsud, "Арбитражный"}}, "", 0},
        {ClaimParty::Executor, {{ysk::ispoln, "Орлова А. В. (Юр. отдел)"}}, "o@example.org", 4},
        {ClaimParty::Executor, {{ysk::ispoln, "Орлова А. В."}}, "p@example.org", 5},
        {ClaimParty::Executor, {{ysk::ispoln, "Орлова А. В. (Бухгалтерия)"}}, "", 0},
    };
    for (const auto& [party, claim, address, dopnom] : cases) {
        // The claim is inserted and read back, so claimMail gets a stored row rather than the bare
        // values of the case.
        const RecordMail mail = claimMail(db, db.row(ysk::table, db.insert(ysk::table, claim)), party);
        SCOPED_TRACE(mail.party.name.toStdString());
        EXPECT_EQ(mail.party.address, address);
        EXPECT_EQ(mail.party.dopnom, dopnom);
        EXPECT_EQ(mail.party.dopnom1, dopnom);
    }
}

class ClaimMail : public ScreenTest {
protected:
    ClaimMail()
    {
        // The smtp member is declared below but is already constructed when this body runs, so its
        // port can be put into the settings here.
        db.updateFirst({{nast::milot, "law@example.org"}, {nast::serot, SmtpServer::host}});
        desk.settings.smtpss = smtp.port();
        desk.settings.podrosos = true;
        db.insert(spistez::table, {{spistez::istez, "ООО «Заря»"}, {spistez::email, "zarya@example.org"}});
    }

    /// The plaintiff's pair of buttons, as the card puts them beside "Истец".
    void openButtons()
    {
        // The dialog lives inside the callback and stays open while the test goes on clicking. The
        // claim is handed over as a function that reads the row by id, not as a row.
        user.run([this] {
            Dialog dialog("yskkar", "Карточка Иска");
            dialog.setContent(mailButtons(desk, ClaimParty::Plaintiff, [this] { return db.row(ysk::table, id); }),
                              {dialog.closeButton()});
            dialog.run();
        });
    }

    const SmtpServer smtp;
    // The number fields differ (7 and 12) so that a mix-up shows in the subject or log. The
    // plaintiff has stray spaces and no number, hence a lookup by trimmed name.
    const RowId id = db.insert(ysk::table, {{ysk::nn, 7},
                                            {ysk::nndop, 12},
                                            {ysk::datareg, Date(2025, 3, 5)},
                                            {ysk::istez, " ООО «Заря» "},
                                            {ysk::otvet, "АО «Лен»"}});
};

TEST_F(ClaimMail, MailsThePartyAboutTheClaimByItsKey)
{
    openButtons();
    user.click("Отправить E-mail");
    ASSERT_EQ(user.screenName(), "vvsoobysk");
    EXPECT_EQ(user.text("Кому"), "zarya@example.org");
    user.type("Текст сообщения", "Иск подан");
    user.click("Отправить");
    user.answer("отправлено успешно");

    const ReceivedMail mail = smtp.only();
    // Uses nn 7, not nndop 12, and the plaintiff's name without its outer spaces.
    EXPECT_EQ(mail.subject, "Иск рег. номер 7 от 05.03.2025 от ООО «Заря» к АО «Лен»");
    EXPECT_THAT(mail.recipients, ElementsAre("zarya@example.org"));
    const Row message = db.first(soob::table);
    // The last value is 0 because the plaintiff was found by name alone.
    EXPECT_THAT((std::array{message[soob::nn], message[soob::adresat], message[soob::dopnom]}), ElementsAre(7, 525, 0));
    EXPECT_EQ(message[soob::status], "отправлено");

    user.click("Просмотреть сообщения");
    EXPECT_EQ(user.screenName(), "soobshaysk");
    EXPECT_EQ(user.column("Тема"), QStringList{mail.subject});
    EXPECT_THAT(eventLog(), IsSupersetOf({"отправлено сообщение Истца для иска рег. № 7",
                                          "просмотр сообщений Истца для иска рег. № 7"}));
}

TEST_F(ClaimMail, AttachesThePagesAsEnteredAndSendsThemWithoutALostOne)
{
    const FileStore photos(folder.path(), Folder::photos);
    // Page 2 is inserted before page 1 to tell the order of entry from the order of page numbers.
    for (const auto& [number, file] : {std::pair{2, "second.jpg"}, {1, "first.jpg"}}) {
        plant(photos, file, "page");
        db.insert(yfot::table, {{yfot::nnn, 7}, {yfot::nfoto, number}, {yfot::dop1, file}, {yfot::opfoto, "лист"}});
    }
    const auto send = [this](const QString& pages) {
        openButtons();
        user.click("Отправить E-mail");
        user.click(pages);
        user.click("Отправить");
    };
    send("Фото иска (2)");
    user.answer("отправлено успешно");
    const Row whole = db.last(soob::table);
    // The suffix is the position in the mail, not nfoto: page 2 was entered first and becomes
    // second_1.jpg.
    EXPECT_TRUE(whole.text(soob::soobsh).endsWith("Вложенные файлы:\nsecond_1.jpg - лист\nfirst_2.jpg - лист"))
        << whole.text(soob::soobsh).toStdString();
    EXPECT_EQ(smtp.only().attachments.size(), 2);
    // Closes the dialog with the buttons, since the next send opens a new one.
    user.closeWindow();

    // This page has a row but no planted file. The button still counts it, giving 3, while the
    // message, its stored files and the mail hold 2.
    db.insert(yfot::table, {{yfot::nnn, 7}, {yfot::nfoto, 3}, {yfot::dop1, "lost.jpg"}, {yfot::opfoto, "утерян"}});
    send("Фото иска (3)");
    user.answer("lost.jpg");
    user.answer("отправлено успешно");
    const Row partial = db.last(soob::table);
    EXPECT_EQ(partial[soob::kol1], 2);
    EXPECT_FALSE(partial.text(soob::soobsh).contains("lost")) << partial.text(soob::soobsh).toStdString();
    // Counted by this message's own nn1, so the two files of the first message don't add to the
    // result.
    EXPECT_EQ(db.count(rowsWith(dopfiles::nn1, partial[soob::nn1])), 2);
    EXPECT_EQ(smtp.received().back().attachments.size(), 2) << "the pages that are there go all the same";
}

using Release28ClaimMail = Release28ScreenTest;

TEST_F(Release28ClaimMail, TheButtonsHaveNoTipsButKeepTheirNames)
{
    const RowId id = db.insert(ysk::table, {{ysk::nn, 7}});
    user.run([&] {
        Dialog dialog("yskkar", "Карточка Иска");
        dialog.setContent(mailButtons(desk, ClaimParty::Branch, [&] { return db.row(ysk::table, id); }),
                          {dialog.closeButton()});
        dialog.run();
    });
    for (const char* name : {"Отправить E-mail", "Просмотреть сообщения"}) {
        EXPECT_TRUE(user.sees(name));
    }
    // all_of also passes on an empty list, so the loop above matters: it shows the buttons are
    // there before their tips are checked.
    const auto buttons = QApplication::activeModalWidget()->findChildren<QAbstractButton*>();
    EXPECT_TRUE(
        std::ranges::all_of(buttons, [](const QAbstractButton* button) { return button->toolTip().isEmpty(); }));
}

} // namespace
} // namespace tarvel::claims
