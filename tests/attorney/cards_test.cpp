/*
 * Covers the cards of powers of attorney, legal and accounting: issuing, printing, stepping
 * between records, attached files, mail and the user's rights. Tests put records in through the
 * fixture or create them on screen, work on the card, then check the stored rows, the produced
 * document and the event log. Several checks join a screen name and a record number into one
 * string, so «vvoddov201» is the screen vvoddov20 showing number 1.
 */
#include "attorney/fixture.h"
#include "data/hr.h"
#include "data/mail.h"
#include "data/settings.h"
#include "support/documents.h"
#include "support/paper.h"
#include "support/smtp_server.h"

namespace tarvel::attorney {
namespace {

using namespace dover;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;

using AttorneyCards = AttorneyScreens;

TEST_F(AttorneyCards, LawyerIssuesAndPrintsALegalOne)
{
    // The row has the name in the nominative and in rpad, but not in the form «Орлову Анну» that
    // the document needs, so that form has to be derived. The position is expected in lower case,
    // and the house number with «д.» before it.
    db.insert(sotr::table, {{sotr::family, "Орлова"},
                            {sotr::name, "Анна"},
                            {sotr::rpad, "Орловой Анны"},
                            {sotr::doltru, "Юрист"},
                            {sotr::serpas, "2801"},
                            {sotr::npas, "123456"},
                            {sotr::mreggor, "Тверь"},
                            {sotr::mregdom, "5"}});
    open();
    user.click("Создать новую доверенность");
    user.click("Ввод");
    user.fill("По какую дату действительна доверенность", "31.12.25");
    user.doubleClick("На кого выдана доверенность");
    // The holders' picker opens the staff directory on top of itself, so the first «Ввод» picks
    // the employee there and the second picks the resulting holder.
    user.click("Из справочника");
    user.click("Ввод");
    user.click("Ввод");
    user.doubleClick("Организация");
    user.click("Ввод");
    user.type("Содержание доверенности", "вести дела в суде.");
    user.click("Печать");
    user.takeNotices();

    ASSERT_EQ(launcher.opened.size(), 1);
    EXPECT_THAT(documentText(launcher.opened[0]),
                AllOf(Mentions("ДОВЕРЕННОСТЬ № 1"), Mentions("Орлову Анну, должность: юрист, паспорт 2801 123456"),
                      Mentions("Тверь, д. 5"), Mentions("ООО «Нить»"), Mentions("вести дела в суде.")));

    user.click("Отметить возврат сегодняшним числом");
    EXPECT_EQ(user.text("Дата возврата"), "14.03.2025");
    // The legal card warns about blank required fields but closes all the same, whereas the
    // accounting card in the next test stays open until they are filled.
    user.click("Выход");
    user.expectNotice("Заполните обязательные поля");
    EXPECT_EQ(user.screenName(), "dover3");
    EXPECT_EQ(stored(1)[nfam], 1);
    EXPECT_THAT(eventLog(), AllOf(Contains("добавление доверенности №1"), Contains("возврат доверенности №1")));
}

TEST_F(AttorneyCards, AccountantIssuesOneWithGoodsAndCannotLeaveItIncomplete)
{
    db.insert(tovar::table, {{tovar::tov, "Пряжа"}});
    open();
    user.click("Создать новую доверенность");
    user.choose("Выберите тип доверенности (Юр/Бух)", "Бухгалтерская");
    user.click("Ввод");
    user.click("Добавить товар");
    user.doubleClickCell(0, "Товар");
    user.click("Ввод");
    user.typeCell(0, "Количество (прописью)", "сорок");
    user.doubleClick("Плательщик");
    user.click("Ввод");
    // Without the dates the document is refused with a notice, and the card stays open for them to
    // be entered.
    user.click("Документ");
    user.expectNotice("Заполните даты!");
    user.fill("Действительна по", "24.03.25");
    user.fill("Лицо, которому выдана доверенность", "Котов");
    user.click("Выход");
    user.expectNotice("Заполните обязательные поля");
    user.fill("От кого получаются мат ценности", "АО «Лен»");

    user.click("Документ");
    // The end date 24.03.25 is spelled out in words, and the payer is printed as the name and town
    // of the branch the fixture stores.
    EXPECT_THAT(previewedText(user),
                AllOf(Mentions("1 Пряжа шт. сорок"), Mentions("двадцать четвертое марта"), Mentions("Север, Вологда")));
    user.closeWindow();
    user.click("Выход");
    EXPECT_EQ(user.screenName(), "dover3");
}

// Record 1 is legal, 2 and 3 are accounting, so the first step has to swap one kind of card for
// the other.
TEST_F(AttorneyCards, SteppingHandsOverAndKeepsTheGoodsWithTheirRecord)
{
    add();
    addAccounting();
    addAccounting();
    db.insert(sdov::table, {{sdov::ndov1, 2}, {sdov::ntovar, "4"}});
    openCard();
    user.click("Следующая запись");
    EXPECT_EQ(user.column("№"), QStringList{"4"});
    user.click("Следующая запись");
    // Goods are numbered within their own document: record 3 starts at 1 although record 2 already
    // has a 4.
    user.click("Добавить товар");
    EXPECT_EQ(user.column("№"), QStringList{"1"});
    EXPECT_EQ(db.last(sdov::table)[sdov::ndov1], 3);
    // Stepping wraps around: after the last record comes number 1 on the legal card, and the step
    // back returns to 3, which is then the current row of the journal.
    user.click("Следующая запись");
    EXPECT_EQ(user.screenName() + user.text("№ Доверенности"), "vvoddov201");
    user.click("Предыдущая запись");
    user.click("Выход");
    EXPECT_EQ(user.current("№ дов."), "3");
    EXPECT_THAT(eventLog(), Contains("переход в доверенность № 2"));
}

// The new record is number 3 and can be edited despite noEditing. The step from it wraps around,
// passes over the foreign number 1 and opens number 2 on the read-only card soddovp.
TEST_F(AttorneyCards, SteppingFromANewRecordKeepsToTheUsersRights)
{
    desk.user = {.ispp7 = "Я", .svrsv = true};
    desk.rights.attorney.noEditing = true;
    add({{visibility.pop1, "Чужой"}});
    addAccounting({{visibility.pop1, "Я"}});
    db.insert(sdov::table, {{sdov::ndov1, 2}});
    open();
    user.click("Создать новую доверенность");
    user.click("Ввод");
    EXPECT_TRUE(user.canUse("Основание"));

    user.click("Следующая запись");
    EXPECT_EQ(user.screenName() + user.text("Номер"), "soddovp2");
    EXPECT_FALSE(user.typeCell(0, "Ед.Изм.", "кг"));
    EXPECT_FALSE(user.sees("Удалить товар") || user.sees("Отметить возврат сегодняшним числом"));
}

TEST_F(AttorneyCards, AFileAndAScanAreKeptAndMailed)
{
    const SmtpServer smtp;
    db.updateFirst({{nast::milot, "law@example.org"}, {nast::serot, SmtpServer::host}});
    desk.settings.smtpss = smtp.port();
    desk.settings.autentif = false;
    db.insert(sotr::table,
              {{sotr::nfam, 12}, {sotr::family, "Ким"}, {sotr::name, "Ен"}, {sotr::email, "kim@example.org"}});
    // The holder's address is found through the staff row with the same family name and name, the
    // branch's through code 7, which the fixture stores.
    add({{ndov, 57}, {fam, "Ким Ен"}, {fil, "Северный"}, {nfil, "7"}});
    openCard();
    // Buttons with one caption come in pairs here: index 0 stands for the agreed file and 1 for
    // the signed one, and below, index 0 mails the holder and 1 the branch.
    user.click("Вставить фото", 0);
    user.chooseFile(outsideFile("дов.JPG", "agreed"));
    user.click("Сканер");
    user.click("Вставить фото", 1);
    user.click("Сканировать");
    // Stored names are built from the record number. A chosen file keeps its extension as it was,
    // capitals included, and a scan becomes a PDF.
    EXPECT_EQ(stored(57)[pdf] + " " + stored(57)[pdf1], "file57.JPG filep57.pdf");

    user.click("Отправить E-mail", 0);
    user.click("Согласованная доверенность (1)");
    user.click("Подписанная доверенность (1)");
    user.click("Отправить");
    user.answer("'Доверенность номер 57 от 14.03.2025 получатель Ким Ен' отправлено успешно.");
    EXPECT_THAT(smtp.only().recipients, ElementsAre("kim@example.org"));
    // In the letter the stored names get a running number before the extension, so file57.JPG goes
    // out as file57_1.JPG.
    EXPECT_THAT(smtp.only().attachments.keys(), ElementsAre("file57_1.JPG", "filep57_2.pdf"));
    EXPECT_THAT(smtp.only().html, Mentions("filep57_2.pdf - подписанная доверенность"));

    user.click("Отправить E-mail", 1);
    user.click("Отправить");
    user.answer("отправлено успешно");
    EXPECT_THAT(smtp.received().back().recipients, ElementsAre("north@example.org"));
    const auto keys = [](const Row& row) {
        return std::array{row[soob::adresat], row[soob::dopnom], row[soob::dopnom1], row[soob::kol3]};
    };
    // The rows differ by addressee: the holder's has 425 and staff number 12, the branch's has 424
    // and branch code 7. Nothing was attached to the second letter, so its kol3 is 0.
    EXPECT_THAT(keys(db.first(soob::table)), ElementsAre(425, 12, 0, 1));
    EXPECT_THAT(keys(db.last(soob::table)), ElementsAre(424, 7, 7, 0));

    user.click("Просмотреть сообщения", 1);
    EXPECT_THAT(eventLog(), AllOf(Contains("отправлено сообщение Филиала для доверенности № 57"),
                                  Contains("просмотр сообщений филиала для доверенности № 57")));
}

TEST_F(AttorneyCards, AnotherRegisterOpensOnlyAVisibleOne)
{
    desk.user = {.ispp7 = "Я", .svrsv = true};
    const RowId foreign = add();
    add({{visibility.pop1, "Я"}});
    const RowId own = addAccounting({{visibility.pop1, "Я"}});
    // A record outside the user's rights ends in an Error instead of an empty card. The user's own
    // record 3 opens from the same call.
    EXPECT_THROW(showRecord(desk, foreign), Error);
    user.run([&] { showRecord(desk, own); });
    EXPECT_EQ(user.text("Номер"), "3");
}

} // namespace
} // namespace tarvel::attorney
