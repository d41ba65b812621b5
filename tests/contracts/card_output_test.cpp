/*
 * Follows what leaves the contract card: printed contracts, invoices, cards and approval sheets,
 * Word documents and e-mail. The fixture fills one contract with a branch and a counterparty, and
 * the tests press the card's buttons, then read the previewed text, the last document handed to
 * the launcher, or the mail that a local server received. Some tests call the rules beneath
 * directly, where every kind of party or template is to be covered. Several also read the contract
 * back, because printing a card may write to it.
 */
#include "contracts/card_fixture.h"
#include "contracts/rules/forms.h"
#include "contracts/rules/parties.h"
#include "contracts/rules/placeholders.h"
#include "core/words.h"
#include "data/attorney.h"
#include "data/mail.h"
#include "data/settings.h"
#include "office/templates.h"
#include "support/documents.h"
#include "support/paper.h"
#include "support/planted.h"
#include "support/smtp_server.h"

#include <QRegularExpression>

namespace tarvel::contracts {
namespace {

using namespace preddog;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class ContractOutput : public ContractCard {
protected:
    ContractOutput()
    {
        desk.settings.oof = false;
        db.insert(spruf::table, {{spruf::nnn, 3},
                                 {spruf::naim, "Северный"},
                                 {spruf::gorod, "Тверь"},
                                 {spruf::rs, "40702"},
                                 {spruf::email, "north@example.org"}});
        // Two rows share number 11. The one marked his is entered first and has another tax
        // number, so a lookup that took simply the first row with the number would print 000
        // instead of 6901.
        enterCounterparty(11, "Прежнее имя", {{prdspka::his, true}, {prdspka::inn, "000"}});
        enterCounterparty(11, "Альфа", {{prdspka::inn, "6901"}});
        // The digit separator parts roubles from kopecks: 1200'05 is 1200 roubles 05 kopecks. VAT
        // at 20 percent within it is 1200.05 * 20 / 120 = 200.0083, rounded to 200.01. The class
        // name ends in a space on purpose of the texts built from it, which must not show a
        // doubled one.
        db.update(first, {{fullnom, "Д-1"},
                          {klasdog, "Поставка "},
                          {kdog, "3/1"},
                          {krop, "крепеж"},
                          {summa, Money::fromKopecks(1200'05)},
                          {nds, Money::fromKopecks(200'01)},
                          {nkaru, 3},
                          {karu, "Северный"},
                          {nkol, "11"},
                          {ispolsog, "Альфа"}});
    }

    // The notice has to be answered before the document can be read, so the click and the notice
    // go together.
    void makeDocument(const QString& caption)
    {
        user.click(caption);
        user.expectNotice("ПОДОЖДИТЕ! Идет формирование данных для WORD");
    }
    // Needs at least one document opened before the call.
    QString lastDocument() const { return documentText(launcher.opened.last()); }
};

// Three templates are tried from the farthest to the nearest: the shipped one, the one of the
// contract's classification, and the contract's own text. Each print must take the nearest that
// exists by then.
TEST_F(ContractOutput, PrintsTheContractFromTheNearestTemplate)
{
    openCard();
    makeDocument("Печать договора");
    EXPECT_THAT(lastDocument(), AllOf(Mentions("ДОГОВОР № Д-1"), Mentions("5 марта 2025 года"), Mentions("ИНН 6901"),
                                      Mentions("р/с 40702"), Mentions("Аванс не предусмотрен."),
                                      Mentions("Одна тысяча двести рублей 05 копеек")));

    // Numbers 3 and 1 together make the 3/1 that the contract has as its classification code.
    db.insert(prdspd::table, {{prdspd::nn, 3}, {prdspd::nn1, "1"}, {prdspd::shab, "Город {Филиал_город}"}});
    makeDocument("Печать договора");
    EXPECT_EQ(lastDocument().trimmed(), "Город Тверь");

    user.click("Текст");
    EXPECT_EQ(user.text("Текст шаблона"), "Город {Филиал_город}");
    // Typing replaces the classification's text and the chosen placeholder is put after it, which
    // gives "Свой {Контрагент}" and prints as "Свой Альфа".
    user.type("Текст шаблона", "Свой ");
    user.choose("Подстановки", "{Контрагент}");
    user.press(Qt::Key_Return);
    user.click("Выход");
    makeDocument("Печать договора");
    EXPECT_EQ(lastDocument().trimmed(), "Свой Альфа");
}

TEST_F(ContractOutput, OurTemplatesNameOnlyKnownPlaceholders)
{
    // An empty contract will do, since the names of the placeholders matter here and not their
    // values. Those of the accounting papers come from a second function and are joined in.
    office::FieldValues known = fieldValues(placeholdersOf(desk, {}));
    known.insert(fieldValues(paperPlaceholders({}, {}, {}, {}, {})));
    for (const char* stem : {"printdog", "dogschet", "dogakt", "dogsogl", "dogpismo"}) {
        const QString text = office::shippedTemplate(stem);
        // Without this check a template that failed to load would pass, as it has no placeholders
        // to look up.
        EXPECT_FALSE(text.isEmpty()) << stem;
        // The lazy match ends at the nearest closing brace, so two placeholders on one line are
        // taken apart.
        for (const auto& match : QRegularExpression("\\{(.*?)\\}").globalMatch(text))
            EXPECT_THAT(known.keys(), Contains(match.captured(1))) << stem;
    }
}

TEST_F(ContractOutput, NamesTheAuthorityOfEachKindOfCounterparty)
{
    // One set of details serves all three kinds, so a difference in the result can come only from
    // the kind. A company's address is taken from ua, while the other two put theirs together from
    // bank and fioruk; for an entrepreneur ua names who issued the permit instead.
    const Values details{{prdspka::chegg, "доверенности"}, {prdspka::okved, "77"},   {prdspka::ua, "мэрией"},
                         {prdspka::dv1, Date(2020, 1, 2)}, {prdspka::bank, "Тверь"}, {prdspka::fioruk, "Мира"}};
    const std::tuple<QString, const char*, const char*> kinds[] = {
        {prdspka::company, "доверенности", "мэрией"},
        {prdspka::person, "доверенности", "Тверь, ул. Мира"},
        {prdspka::entrepreneur, "разрешения на предпринимательскую деятельность №77, выданного 02.01.2020 мэрией",
         "Тверь, ул. Мира"},
    };
    // The counter goes up before use, so the counterparties get 21, 22 and 23, and the contract is
    // pointed at each in turn.
    for (int number = 20; const auto& [kind, authority, address] : kinds) {
        enterCounterparty(++number, "Иванов", details + Values{{prdspka::nsdel, kind}});
        db.update(first, {{nkol, QString::number(number)}});
        const office::FieldValues values = fieldValues(placeholdersOf(desk, contract()));
        EXPECT_THAT(values["КА_основание"], Mentions(authority));
        EXPECT_EQ(values["КА_адрес"], address);
    }
    // Clearing the names is enough, though the contract still holds the numbers of both: the
    // authority falls back to the charter, and the address and the account come out empty.
    db.update(first, {{ispolsog, ""}, {karu, ""}});
    const office::FieldValues nameless = fieldValues(placeholdersOf(desk, contract()));
    EXPECT_THAT((QStringList{nameless["КА_основание"], nameless["КА_адрес"], nameless["Филиал_счет"]}),
                ElementsAre("Устава", "", ""));
}

TEST_F(ContractOutput, DrawsUpAnInvoiceForPartOfTheSum)
{
    enterCounterparty(12, "Бета");
    openCard();
    user.click("Учетные документы");
    // The lookup stops at the counterparty, which has one row after it.
    user.expectNotice("Проверка по базе контрагентов: ОСТАЛОСЬ записей-         1");
    // Each kind has its own numbering: the act between the invoices does not count, so the third
    // row is invoice 2.
    for (const char* kind : {"Добавить счет", "Добавить акт", "Добавить счет"})
        user.click(kind);
    // VAT is taken from the part being billed, not from the contract: 600 * 20 / 120 = 100.
    user.typeCell(2, "Сумма", "600");
    makeDocument("Сформировать документ");
    EXPECT_THAT(lastDocument(), AllOf(Mentions("СЧЕТ № 2 от 14.03.2025"), Mentions("в том числе НДС 100,00")));
}

TEST_F(ContractOutput, NamesAsPayeeTheSideThatIsPaid)
{
    // Reads the contract anew on each call, so the update further down takes effect.
    const auto requisites = [this](const QString& role) {
        return fieldValues(placeholdersOf(desk, contract())).value(role + "_реквизиты");
    };
    EXPECT_EQ(requisites("Получатель"), "р/с 40702");
    EXPECT_EQ(requisites("Плательщик"), "ИНН 6901");
    // The account 40702 belongs to the branch and the tax number 6901 to the counterparty. Until
    // this code is set the branch is paid; with it the two sides change places.
    db.update(first, {{ndohras, expenseCode}});
    EXPECT_EQ(requisites("Получатель"), "ИНН 6901");
    EXPECT_EQ(requisites("Плательщик"), "р/с 40702");
}

TEST_F(ContractOutput, TheCardNamesTheMainPartyElseTheFirstEntered)
{
    const auto party = [this](int contract, const QString& name, bool main = false) {
        db.insert(prdka::table, {{prdka::nnreg, contract}, {prdka::ka, name}, {prdka::osn, main}});
    };
    party(5, "Первая");
    party(5, "Вторая");
    party(6, "Первая");
    party(6, "Основная", true);
    // The row is inserted and removed at once, so contract 7 has a party that is marked as deleted
    // or gone, and must be treated like contract 8, which had none.
    db.remove(prdka::table, db.insert(prdka::table, {{prdka::nnreg, 7}, {prdka::ka, "Удаленная"}}));
    for (const auto& [contract, name] : {std::pair{5, "Первая"}, {6, "Основная"}, {7, ""}, {8, ""}})
        EXPECT_EQ(partyOnCard(db, contract), name) << contract;
}

TEST_F(ContractOutput, PrintsTheCardWithThePartyAsItStandsNow)
{
    db.insert(prdka::table, {{prdka::nnreg, 1}, {prdka::ka, "Первая сторона"}});
    db.insert(prdka::table, {{prdka::nnreg, 1}, {prdka::ka, "Вторая сторона"}});
    openCard();
    user.click("Карточка");
    EXPECT_THAT(previewedText(user), AllOf(Mentions("Контрагент по договору Первая сторона"), Not(Mentions("Д-7"))));
    user.closeWindow();
    // Printing has copied the party's name into the contract, over the earlier "Альфа".
    EXPECT_EQ(contract().text(ispolsog), "Первая сторона");
    EXPECT_EQ(contract().text(nkol), "11") << "the key stays";

    // The spaces around the name must be gone both from the document and from the contract.
    db.updateAll(rowsWith(prdka::nnreg, 1), {{prdka::ka, " Новое имя "}});
    user.click("В Word");
    EXPECT_FALSE(user.canUse("Просмотр"));
    makeDocument("Карточка");
    EXPECT_THAT(lastDocument(),
                AllOf(Mentions("№ договора:  Д-1\n"), Mentions("Контрагент по договору: Новое имя\n"),
                      Mentions("Сумма договора: 1200,05\n"), Mentions("№ оферты: 0\n\n№ и наименование папки: ")));
    EXPECT_EQ(contract().text(ispolsog), "Новое имя");

    db.removeAll(rowsWith(prdka::nnreg, 1));
    makeDocument("Карточка");
    // The line break right after the caption is what proves the name empty; without it any name
    // would match.
    EXPECT_THAT(lastDocument(), Mentions("Контрагент по договору: \n"));
    EXPECT_EQ(contract().text(ispolsog), "") << "a contract without parties names none";

    // A workstation of the earlier release on the same database shows that the lines of the card
    // depend on the release: this one has no ОКДП line.
    const Workstation earlier(db, Release::V28, clock, launcher);
    const QStringList lines = cardLines(earlier, {contract(), "Первая"}, office::Suite::Open).blocks.at(0);
    EXPECT_THAT(lines, AllOf(Contains("Контрагент по договору: Первая"), Not(Contains("ОКДП: "))));
    EXPECT_EQ(lines.size(), 33);
}

TEST_F(ContractOutput, AReadOnlyCardPrintsThePartyAndKeepsTheContract)
{
    db.insert(prdka::table, {{prdka::nnreg, 1}, {prdka::ka, "Первая сторона"}});
    desk.rights.contracts.noEditing = true;
    // The contract still names "Альфа" while the parties table has another name. The print must
    // show the latter, yet the whole row has to stay as it was.
    const Row before = contract();
    openCard();
    EXPECT_EQ(user.screenName(), "vvoddog1wp");
    user.click("Карточка");
    EXPECT_THAT(previewedText(user), Mentions("Контрагент по договору Первая сторона"));
    user.closeWindow();
    EXPECT_TRUE(contract() == before);
}

TEST_F(ContractOutput, AfterThePrintTheArrowsStepThroughTheJournalsMonth)
{
    // Sets the journal's month to March 2025. Of the four contracts "Д-1" and "Д-март" are known
    // to fall in it, and "Д-апрель" does not.
    db.updateFirst({{lastdat2::doggod, 2025}, {lastdat2::dogmes, monthName(3)}});
    enterContract(db, {{fullnom, "Д-март"}, {datzak, Date(2025, 3, 20)}});
    enterContract(db, {{fullnom, "Д-апрель"}, {datzak, Date(2025, 4, 2)}});
    Selection& rows = select();
    rows.moveToRow(second);
    user.run([this, &rows] { vvoddog1(desk, rows); });
    const auto shown = [this] { return user.text("Регистрационный номер"); };
    user.click("Следующая запись");
    EXPECT_EQ(shown(), "Д-март") << "all the journal's contracts before the print";
    user.click("Предыдущая запись");
    user.click("Карточка");
    user.closeWindow();
    EXPECT_EQ(shown(), "Д-7") << "the contract printed stays in hand";
    QStringList steps;
    // Three steps over two contracts show both the narrowing to the month and the wrap at its end.
    for (int step = 0; step < 3; ++step) {
        user.click("Следующая запись");
        steps += shown();
    }
    EXPECT_EQ(steps, (QStringList{"Д-март", "Д-1", "Д-март"})) << "until the arrows leave it";
    user.click("Выход");
    EXPECT_EQ(rows.size(), 4) << "the journal's own rows come back";
    EXPECT_EQ(rows.current()[fullnom], "Д-март");
}

TEST_F(ContractOutput, PrintsTheApprovalSheetBothWays)
{
    db.insert(prdspol::table, {{prdspol::doll, "Юрист"}, {prdspol::famm, "Орлова"}});
    // A line of the other contract's sheet, which must appear in neither output.
    db.insert(prdls::table, {{prdls::nnreg, 2}, {prdls::fam, "Чужой"}});
    openCard();
    user.click("Лист согласования");
    user.click("Добавить пункт");
    user.clickCell(0, "ФИО");
    user.click("Ввод");
    user.clickCell(0, "Согласовано");
    // Changes the contract behind the open window; the print has to read it again to show the new
    // text.
    db.update(first, {{krop, "Вписано позже"}});
    user.click("Печать");
    EXPECT_THAT(previewedText(user),
                AllOf(Mentions("Юрист Орлова Да"), Mentions("Вписано позже"), Not(Mentions("Чужой"))));
    user.closeWindow();

    user.click("в Word");
    makeDocument("Печать");
    EXPECT_THAT(paragraphsOf(launcher.opened.last()),
                AllOf(IsSupersetOf({"Лист согласования", "Юрист", "Орлова"}), Not(Contains("Чужой"))));
    // In points of their own, not in shares of whatever width the page leaves.
    const std::vector<double> widths = tablesInSuite(launcher.opened.last()).tables.back().widths;
    // The suite gives millimetres, so points are converted by 25.4 / 72: 100 points are about
    // 35.28 mm and 180 are 63.5 mm.
    const double points[] = {100, 100, 100, 180};
    // Stops the test here on a mismatch, because the loop below indexes both lists by the same
    // column.
    ASSERT_EQ(widths.size(), std::size(points));
    for (size_t column = 0; column < widths.size(); ++column)
        EXPECT_NEAR(widths[column], points[column] * 25.4 / 72, 0.05) << column;
}

TEST_F(ContractOutput, MailsTheBranchTheFilesThatExist)
{
    const SmtpServer smtp;
    db.updateFirst({{nast::milot, "law@example.org"}, {nast::serot, SmtpServer::host}});
    // The port is known only once the server is running, so it is set here and not in the fixture.
    desk.settings.smtpss = smtp.port();
    plant(FileStore(folder.path(), Folder::photos), "photo1a1.jpg", "page");
    plant(FileStore(folder.path(), Folder::doks), "dok1.txt", "stored");
    // Of the four files listed, one photo does not exist, and one Office file lies outside the
    // program's folders and is given by its path. The buttons count the listed rows, so both show
    // 2.
    db.insert(prddopf::table, {{prddopf::nnreg, 1}, {prddopf::dop1, "photo1a1.jpg"}});
    db.insert(prddopf::table, {{prddopf::nnreg, 1}, {prddopf::dop1, "gone.jpg"}});
    db.insert(prdofis::table, {{prdofis::nnreg, 1}, {prdofis::foto1, "dok1.txt"}});
    db.insert(prdofis::table, {{prdofis::nnreg, 1}, {prdofis::foto1, outsideFile("far.txt", "elsewhere")}});
    openCard();
    user.click("Отправить E-mail");
    user.click("Фото договора (2)");
    user.click("Файлы Office (2)");
    user.click("Отправить");
    // The missing photo is reported by name, and the mail still goes out with the other three.
    user.answer("gone.jpg");
    user.answer("'Договор Поставка номер Д-1 от 05.03.2025 крепеж' отправлено успешно.");

    const ReceivedMail mail = smtp.only();
    EXPECT_THAT(mail.recipients, ElementsAre("north@example.org"));
    EXPECT_THAT(mail.attachments.values(), testing::UnorderedElementsAre("page", "stored", "elsewhere"));
    const Row message = db.first(soob::table);
    EXPECT_THAT((std::array{message[soob::nn], message[soob::adresat], message[soob::dopnom1]}), ElementsAre(1, 50, 3));

    user.click("Просмотреть сообщения", 1);
    EXPECT_THAT(eventLog(), IsSupersetOf({"отправлено сообщение филиалу для договора преддог. № 1",
                                          "просмотр сообщений контролирующего исполнение для договора преддог. № 1"}));
}

} // namespace
} // namespace tarvel::contracts
