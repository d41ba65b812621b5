/*
 * Checks the mail data that offerMail() builds for an offer, first straight from database rows and
 * then through the offer card and the message composer. The first fixture fills the directories of
 * branches, counterparties and employees with rows that share numbers or names, so the address in
 * a result tells which row was taken. The second fixture opens the card over a selection and sends
 * through a local SMTP server, after which the received mail, the stored message and the event log
 * are compared. Rows and desk settings have to be in place before the card opens.
 */
#include "data/attorney.h"
#include "data/counterparties.h"
#include "data/hr.h"
#include "data/mail.h"
#include "data/oferta.h"
#include "data/settings.h"
#include "offers/card.h"
#include "offers/mail.h"
#include "offers/rules/register.h"
#include "support/planted.h"
#include "support/screen_test.h"
#include "support/smtp_server.h"
#include "support/workstation_test.h"

namespace tarvel::offers {
namespace {

using namespace kpvx;
using testing::AllOf;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;

/// The directories that an offer's parties come from, with versions and namesakes.
class OfferMail : public WorkstationTest {
protected:
    // Number 7 has a current row and a version, "ООО Альфа" stands on that version and on number
    // 8, and one full name belongs to employees 12 and 15. Their addresses all differ except the
    // two "namesake" ones, which lie in different directories, so a lookup that takes the wrong
    // row shows up as a wrong address.
    OfferMail()
    {
        // The name here differs from the "Северный" in the offer, so finding the branch shows that
        // its number 3 is what counts.
        db.insert(spruf::table, {{spruf::nnn, 3}, {spruf::naim, "Прежнее имя"}, {spruf::email, "branch@example.org"}});
        counterparty(7, "ООО Альфа Плюс", "alpha@example.org");
        counterparty(7, "ООО Альфа", "old@example.org", true);
        counterparty(8, "ООО Альфа", "namesake@example.org");
        employee(12, {"Иванов", "Иван", "Иванович"}, "ivanov@example.org");
        employee(12, {"Иванов", "Иван", "Иванович"}, "vacancy@example.org", true);
        employee(14, {"Петров", "Петр", ""}, "petrov@example.org");
        employee(15, {"Иванов", "Иван", "Иванович"}, "namesake@example.org");
    }

    // A current row carries its number in both fields. A version keeps the number in npor, gets 0
    // in nn and has the his flag set, so a search by npor alone would meet both rows of
    // counterparty 7.
    void counterparty(int number, const QString& name, const QString& email, bool version = false)
    {
        db.insert(prdspka::table, {{prdspka::npor, number},
                                   {prdspka::nn, version ? 0 : number},
                                   {prdspka::namek, name},
                                   {prdspka::email, email},
                                   {prdspka::his, version}});
    }
    // The list must hold three items, since they are read by index; a person without a patronymic
    // gets an empty third one. A version differs from the current row by the his flag alone and
    // keeps the same number.
    void employee(int number, const QStringList& name, const QString& email, bool version = false)
    {
        db.insert(sotr::table, {{sotr::nfam, number},
                                {sotr::family, name[0]},
                                {sotr::name, name[1]},
                                {sotr::name1, name[2]},
                                {sotr::email, email},
                                {sotr::his, version}});
    }
};

// The direction decides which directory a party belongs to and which adresat it gets: Sender is
// 325 on an incoming offer and 329 on an outgoing one, Recipient 326 and 330.
TEST_F(OfferMail, FindsEachPartyInItsDirectoryByTheOffersDirection)
{
    // Number 7 with "ООО Альфа" finds "ООО Альфа Плюс", whose name begins that way; with "Бета"
    // the number alone decides; without a number the name leads to counterparty 8 and not to the
    // version of 7. An empty address means that nobody fitted: an outgoing sender 7 is looked for
    // among employees, and executor 14 is Петров, not "Иванов И И".
    const struct {
        int way;
        OfferParty party;
        Values offer;
        int adresat;
        QString address;
        int dopnom1;
    } cases[] = {
        {incoming, OfferParty::Branch, {{nfi, 3}, {fi, "Северный"}}, 324, "branch@example.org", 3},
        // A counterparty: by its number and the beginning of its name, then by the number, then by the name alone.
        {incoming, OfferParty::Sender, {{notprav, 7}, {otprav, "ООО Альфа"}}, 325, "alpha@example.org", 0},
        {incoming, OfferParty::Sender, {{notprav, 7}, {otprav, "Бета"}}, 325, "alpha@example.org", 0},
        {incoming, OfferParty::Sender, {{otprav, "ООО Альфа"}}, 325, "namesake@example.org", 0},
        {outgoing, OfferParty::Recipient, {{npoluch, 7}, {poluch, "ООО Альфа"}}, 330, "alpha@example.org", 0},
        // An employee: by the full name, with or without the patronymic, or by the number and the initials.
        {outgoing, OfferParty::Sender, {{notprav, 12}, {otprav, "Иванов Иван Иванович"}}, 329, "ivanov@example.org", 0},
        {outgoing,
         OfferParty::Sender,
         {{notprav, 15}, {otprav, "Иванов Иван Иванович"}},
         329,
         "namesake@example.org",
         0},
        {outgoing, OfferParty::Sender, {{notprav, 7}, {otprav, "ООО Альфа"}}, 329, "", 0},
        {incoming, OfferParty::Recipient, {{npoluch, 14}, {poluch, "Петров Петр"}}, 326, "petrov@example.org", 0},
        {incoming, OfferParty::Executor1, {{notvet1, 12}, {otvet1, "Иванов И И"}}, 327, "ivanov@example.org", 0},
        {incoming, OfferParty::Executor2, {{notvet2, 14}, {otvet2, "Иванов И И"}}, 328, "", 0},
        // A blank name looks nothing up, whatever its number.
        {incoming, OfferParty::Executor2, {{notvet2, 12}}, 328, "", 0},
    };
    // Each case stores its own offer under the next number, and `values` adds just the fields that
    // name the party.
    for (int number = 1; const auto& [way, party, values, adresat, address, dopnom1] : cases) {
        const RowId id = db.insert(table, Values{{nom, number++}, {dat, Date(2025, 3, 5)}} + direction(way) + values);
        const RecordMail mail = offerMail(db, db.row(table, id), party);
        // The number was already advanced by the insert, so one is taken off to name the offer
        // under test.
        SCOPED_TRACE(number - 1);
        EXPECT_EQ(mail.party.adresat, adresat);
        EXPECT_EQ(mail.party.address, address);
        // Only the branch case expects a value here, its number 3; the other parties leave 0.
        EXPECT_EQ(mail.party.dopnom1, dopnom1);
    }
}

// Looks at the subject, the event text and the file lists of one offer, with a row of another
// offer and an unsorted page order as traps.
TEST_F(OfferMail, NamesTheOfferAndAttachesItsPhotosAndOfficeFilesButNoAgreements)
{
    // The blanks around the topic must not reach the subject, where it follows the date after a
    // single space.
    db.insert(table, {{nom, 41},
                      {dat, Date(2025, 3, 5)},
                      {tema, "  Поставка кабеля "},
                      {notvet1, 12},
                      {otvet1, "Иванов Иван Иванович"}});
    // Page 2 is stored before page 1, so the expected order of files can come from nfoto but not
    // from the order of insertion.
    db.insert(kpfot::table, {{kpfot::nnn, 41}, {kpfot::nfoto, 2}, {kpfot::dop1, "photok41a2.jpg"}});
    db.insert(
        kpfot::table,
        {{kpfot::nnn, 41}, {kpfot::nfoto, 1}, {kpfot::dop1, "photok41a1.jpg"}, {kpfot::opfoto, "Первая страница"}});
    // This page belongs to offer 42. If the search ignored the number, the first kind would hold
    // three files instead of two.
    db.insert(kpfot::table, {{kpfot::nnn, 42}, {kpfot::dop1, "photok42a3.jpg"}});
    db.insert(prdofiso::table, {{prdofiso::nnreg, 41}, {prdofiso::foto1, "DOK41a1.xlsx"}, {prdofiso::nam, "Смета"}});
    const RecordMail mail = offerMail(db, db.first(table), OfferParty::Executor1);
    EXPECT_EQ(mail.subject, "Коммерческое предложение номер 41 от 05.03.2025 Поставка кабеля");
    EXPECT_EQ(mail.composer, "vvsoobk");
    EXPECT_EQ(mail.archive, "soobshakom");
    EXPECT_EQ(mail.party.dopnom, 12);
    EXPECT_EQ(mail.party.events.sent, "отправлено сообщение Исполнителя 1 для коммерческого предложения № 41");
    // The size is asserted before the elements are read, because indexing past the end would crash
    // the test instead of failing it. The kinds are 1 and then 3, so a position in the list is not
    // the same thing as its tip.
    ASSERT_EQ(mail.kinds.size(), 2);
    EXPECT_EQ(mail.kinds[0].tip, 1);
    ASSERT_EQ(mail.kinds[0].files.size(), 2);
    EXPECT_EQ(mail.kinds[0].files[0].name, "photok41a1.jpg");
    EXPECT_EQ(mail.kinds[0].files[0].opis, "Первая страница");
    EXPECT_EQ(mail.kinds[1].tip, 3);
    EXPECT_EQ(mail.kinds[1].files.size(), 1);
}

// Drives the real card. The selection belongs to the fixture because a test goes on working in the
// card after openCard() has returned.
class OfferCardMail : public ScreenTest {
protected:
    // The filter and the access right are taken from `desk` at this moment, so a test changes the
    // user, the settings and the rows first.
    void openCard()
    {
        offers.emplace(db, visibleOffers(desk), desk.access(desk.rights.offers));
        user.run([this] { vvodof(desk, *offers, CardKind::Existing); });
    }

    /// The card must go before the selection that it shows.
    void TearDown() override
    {
        // A failed assertion can leave the composer open above the card, so more than one window
        // may have to go. The limit of five keeps a window that refuses to close from hanging the
        // run.
        for (int windows = 0; windows < 5 && user.screen().inherits("QDialog"); ++windows)
            user.closeWindow();
    }

    // Empty until openCard(), so that the selection is made after the test has stored its offers.
    std::optional<Selection> offers;
};

TEST_F(OfferCardMail, SendsToThePartyOfTheOfferShownAndNamesAFileThatIsMissing)
{
    // The server has to exist before its port can be copied into the settings.
    const SmtpServer smtp;
    db.updateFirst({{nast::milot, "law@example.org"}, {nast::serot, SmtpServer::host}});
    desk.settings.smtpss = smtp.port();
    desk.settings.podrosos = true;
    db.insert(sotr::table,
              {{sotr::nfam, 12}, {sotr::family, "Иванов"}, {sotr::name, "Иван"}, {sotr::email, "ivanov@example.org"}});
    db.insert(prdspka::table,
              {{prdspka::npor, 7}, {prdspka::nn, 7}, {prdspka::namek, "ООО Альфа"}, {prdspka::email, "a@example.org"}});
    // The angle brackets in the topic must arrive in the subject as they are and not be taken for
    // markup.
    db.insert(table, Values{{nom, 41},
                            {dat, Date(2025, 3, 5)},
                            {tema, "Кабель <ВВГ>"},
                            {notprav, 7},
                            {otprav, "ООО Альфа"},
                            {npoluch, 12},
                            {poluch, "Иванов Иван"}}
                         + direction(incoming));
    // The second offer is outgoing, so the same sender button must now lead to the employees
    // instead of the counterparties.
    db.insert(table, Values{{nom, 42}, {notprav, 12}, {otprav, "Иванов Иван"}} + direction(outgoing));
    const FileStore photos(folder.path(), Folder::photos);
    // Of the three photo rows below, the first has its file in the store, the second names a file
    // that is absent and the third names none. The button therefore counts 2, while one file can
    // be sent.
    plant(photos, "photok41a1.jpg", "page");
    db.insert(kpfot::table, {{kpfot::nnn, 41}, {kpfot::nfoto, 1}, {kpfot::dop1, "photok41a1.jpg"}});
    db.insert(kpfot::table, {{kpfot::nnn, 41}, {kpfot::nfoto, 2}, {kpfot::dop1, "photok41a2.jpg"}});
    db.insert(kpfot::table, {{kpfot::nnn, 41}, {kpfot::nfoto, 3}});

    openCard();
    // The buttons of the parties share one caption, and the index picks among them; 1 is the
    // sender's.
    user.click("Отправить E-mail", 1);
    ASSERT_EQ(user.screenName(), "vvsoobk");
    EXPECT_EQ(user.text("Кому"), "a@example.org");
    EXPECT_FALSE(user.sees("Доп. соглашения")) << "an offer has none";
    user.click("Фото оферты (2)");
    user.click("Отправить");
    // The answers follow the order of the message boxes: the missing file is reported first, and
    // the sending still goes on to its success.
    user.answer("photok41a2.jpg");
    user.answer("отправлено успешно");

    const ReceivedMail mail = smtp.only();
    EXPECT_THAT(mail.recipients, ElementsAre("a@example.org"));
    EXPECT_EQ(mail.subject, "Коммерческое предложение номер 41 от 05.03.2025 Кабель <ВВГ>");
    EXPECT_THAT(mail.attachments.values(), ElementsAre("page"));
    const Row message = db.first(soob::table);
    // The message is tied to the offer by 41, to the incoming sender by 325 and to the
    // counterparty by 7. The count of photos is 1 although the button offered 2.
    EXPECT_THAT((std::array{message[soob::nn], message[soob::adresat], message[soob::dopnom], message[soob::dopnom1],
                            message[soob::kol1], message[soob::kol3]}),
                ElementsAre(41, 325, 7, 0, 1, 0))
        << "only the page that went";
    EXPECT_EQ(message.text(soob::status), "отправлено");
    EXPECT_EQ(db.count(dopfiles::table), 1) << "a missing file is never recorded as attached";

    user.click("Просмотреть сообщения", 1);
    EXPECT_EQ(user.screenName(), "soobshakom");
    // The list of messages has to close before the next click can reach the card beneath it.
    user.closeWindow();
    user.click("Следующая запись");
    user.click("Отправить E-mail", 1);
    EXPECT_EQ(user.text("Кому"), "ivanov@example.org") << "the sender of an outgoing offer is an employee";
    user.click("Отмена");
    // Other entries may stand in the log as well, and their order is not compared.
    EXPECT_THAT(eventLog(), IsSupersetOf({"отправлено сообщение Отправителя для коммерческого предложения № 41",
                                          "просмотр сообщений Отправителя для коммерческого предложения № 41"}));
}

TEST_F(OfferCardMail, HidesTheTenButtonsFromAUserWithoutMail)
{
    // Set before the card opens. The offer stored next makes sure that the buttons are not missing
    // merely because there is nothing to show.
    desk.user.neppa = true;
    db.insert(table, Values{{nom, 41}} + direction(incoming));
    openCard();
    EXPECT_FALSE(user.sees("Отправить E-mail"));
    EXPECT_FALSE(user.sees("Просмотреть сообщения"));
}

} // namespace
} // namespace tarvel::offers
