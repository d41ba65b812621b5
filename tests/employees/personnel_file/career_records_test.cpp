/*
 * Tests the three career lists of an employee, awards, penalties and material liability, together
 * with the orders and agreements printed from them. The fixture stores employee 7 and sets up
 * automatic order numbers, and each test opens a list through its `Opener`, so that one loop can
 * drive all three. Registering an order touches the list's row, the journal of orders and the
 * branch's next number, and the tests compare these with one another. Documents are read either
 * from the preview or from the file handed to the launcher, depending on the settings, which some
 * tests change while a list is open.
 */
#include "data/hr_career.h"
#include "data/hr_orders.h"
#include "data/settings.h"
#include "employees/personnel_file/awards.h"
#include "employees/personnel_file/material_liability.h"
#include "employees/personnel_file/penalties.h"
#include "platform/file_store.h"
#include "support/documents.h"
#include "support/paper.h"
#include "support/planted.h"
#include "support/printing.h"
#include "support/screen_test.h"

#include <QMenu>

namespace tarvel::employees {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

using Opener = void (*)(Desk&, const Row&, bool);

/// An employee of the branch, whose orders are numbered "П-15" and on.
class CareerRecords : public ScreenTest {
protected:
    // The branch number in the settings matches the row of chbas updated here, which supplies the
    // order numbers. That row holds the next number to give, not the last: the first registration
    // takes П-15 and leaves 16.
    CareerRecords()
    {
        desk.settings.oof = false; // the word processor's documents are read without the suite
        desk.settings.basaooo = 1;
        desk.settings.basaooo1 = "Главный офис";
        desk.settings.avtoprik = true;
        desk.settings.requisites = db.first(chtek::table);
        db.updateAll(rowsWith(chbas::nn, 1), {{chbas::nompri, 15}, {chbas::prefpri1, "П-"}});
        const Values own{{sotr::nfam, 7},         {sotr::nfil, "1"},          {sotr::family, "Белова"},
                         {sotr::name, "Анна"},    {sotr::name1, "Ильинична"}, {sotr::tn, "0042"},
                         {sotr::doltru, "Кассир"}};
        // Read back by the id that the insert returned, so the lists receive the row as the
        // database holds it.
        belova = db.first(from(sotr::table).withId(db.insert(sotr::table, own)));
    }

    void open(Opener list, bool editable = true)
    {
        user.run([this, list, editable] { list(desk, belova, editable); });
    }

    // One line for each registered order: number, date, title and person, with bars between. An
    // empty date leaves nothing between its bars, as in "38-в||Приказ о замечании|...".
    QStringList journal() const
    {
        QStringList rows;
        for (const Row& order : db.rows(from(prikj::table)))
            rows << order.text(prikj::nom) + '|' + order[prikj::datt].text() + '|' + order.text(prikj::namprik) + '|'
                        + order.text(prikj::nakogo);
        return rows;
    }

    Row belova;
};

TEST_F(CareerRecords, AwardIdsAreNeverGivenTwiceAndRowNumbersFollowTheLast)
{
    // Another employee's award holds row number 1 and id 4, and the counter agrees with it. Row
    // numbers are counted for each employee, so employee 7 still begins at 1, while ids run on for
    // all and continue with 5.
    db.insert(poosh::table, {{poosh::detail.nn, 9}, {poosh::detail.nn1, 1}, {poosh::n0, 4}});
    db.updateFirst({{ln1.pn, 4}});
    open(sppoosh);
    EXPECT_EQ(user.screenName(), "sppoosh");
    EXPECT_EQ(user.headers(), QStringList({"№пп", "Мотив поощрения, награждения", "Вид поощрения, награждения", "Дата",
                                           "№ документа", "Основание", "Сумма"}));
    user.click("Добавить пункт");
    user.click("Добавить пункт");
    EXPECT_FALSE(user.typeCell(1, "№пп", "9")) << "the number is the list's own";
    // The second row, number 2 with id 6, is current and goes. The next one added takes number 2
    // again but id 7, since the counter does not step back.
    user.click("Удалить пункт");
    user.answer("Удалить эту запись?", "Да");
    user.click("Добавить пункт");

    QStringList rows;
    for (const Row& award : db.rows(rowsWith(poosh::detail.nn, 7)))
        rows << award.text(poosh::detail.nn1) + ':' + award.text(poosh::n0);
    EXPECT_THAT(rows, ElementsAre("1:5", "2:7")) << "the deleted row's number again, but a new id";
    EXPECT_EQ(db.first(from(ln1.table))[ln1.pn], 7);
    EXPECT_FALSE(db.first(from(ln1.table))[ln1.pn1]) << "a counter of row ids is not marked as having issued one";
}

TEST_F(CareerRecords, TheAwardOrderIsRegisteredWhenAskedAndSpellsTheAmount)
{
    // The sum is 1 234 567 kopecks, that is 12 345 roubles 67 kopecks; the order has to show it
    // both in figures and in words. The reason already begins with "за", which is why the tests
    // look for a doubled "за за".
    db.insert(poosh::table, {{poosh::detail.nn, 7},
                             {poosh::detail.nn1, 1},
                             {poosh::svpoosh, "за безупречную работу"},
                             {poosh::vidpoosh, "выдача премии"},
                             {poosh::summ, Money::fromKopecks(1'234'567)}});
    open(sppoosh);
    user.click("Поощрение (Т-11)");
    // An editable list first asks whether to register the order; the answer decides what follows.
    ASSERT_EQ(user.screenName(), "nopet");
    user.click("Зарегистрировать и сформировать");
    EXPECT_THAT(previewedText(user),
                AllOf(Mentions("Т-11"), Mentions("0301013"), Mentions("П-15"), Mentions("Белова Анна Ильинична"),
                      Mentions("за безупречную работу"), Not(Mentions("за за")),
                      Mentions("Двенадцать тысяч триста сорок пять рублей 67 копеек"), Mentions("12 345")))
        << "straight to the preview after a registration";
    user.closeWindow();
    // Registration writes the number and today's date back into the award's row, where the later
    // printings find them.
    EXPECT_EQ(user.column("№ документа"), QStringList({"П-15"}));
    EXPECT_EQ(user.column("Дата"), QStringList({desk.today().text()}));
    EXPECT_THAT(journal(), ElementsAre("П-15|" + desk.today().text()
                                       + "|Приказ о поощрении работника (Т-11)|Белова Анна Ильинична"));
    // The number is used up only by registering; the printings below leave the journal at one
    // entry.
    EXPECT_EQ(db.first(rowsWith(chbas::nn, 1))[chbas::nompri], 16);

    user.click("Поощрение (Т-11)");
    user.click("Только сформировать");
    ASSERT_EQ(user.screenName(), "vibprint") << "without a registration the destination is asked";
    // Two ways of backing out are tried, first at the choice of destination and then at the
    // question of registering. Neither may add to the journal or change the number in the row.
    user.click("Отмена");
    user.click("Поощрение (Т-11)");
    user.click("Отмена");
    EXPECT_THAT(journal(), SizeIs(1));
    EXPECT_EQ(user.column("№ документа"), QStringList({"П-15"}));

    // With this setting on, the order is made as a document and opened through the launcher, with
    // no question of destination. It carries П-15 from the earlier registration.
    desk.settings.pripri = true;
    user.click("Поощрение (Т-11)");
    user.click("Только сформировать");
    user.expectNotice("ПОДОЖДИТЕ");
    EXPECT_THAT(documentText(launcher.opened.last()),
                AllOf(Mentions("Т-11"), Mentions("П-15"),
                      Mentions("Двенадцать тысяч триста сорок пять рублей 67 копеек"),
                      Mentions("Белова Анна Ильинична"), Not(Mentions("за за"))))
        << "the form of the template where the settings ask for forms";

    db.updateAll(from(poosh::table), {{poosh::summ, Money()}});
    user.click("Поощрение (Т-11)");
    user.click("Только сформировать");
    user.expectNotice("ПОДОЖДИТЕ");
    EXPECT_THAT(documentText(launcher.opened.last()), Mentions("Рублей 00 копеек"))
        << "an award without money is spelled as nought";
}

TEST_F(CareerRecords, ThePenaltyOrderIsTitledByItsParticularsAndIsAlwaysItsTemplate)
{
    // Off on purpose: the award order would go to a preview or a chosen destination, but the
    // penalty order must still come out as a document.
    desk.settings.pripri = false;
    db.insert(vsiska::table, {{vsiska::detail.nn, 7},
                              {vsiska::detail.nn1, 1},
                              {vsiska::svvsi, " о замечании "},
                              {vsiska::vidvsi, "замечание"},
                              {vsiska::prich, "опоздание на работу"},
                              {vsiska::dat, Date(2025, 3, 3)},
                              {vsiska::osnov, "служебная записка"},
                              {vsiska::nomakt, "4"}});
    open(spvsiska);
    user.doubleClickCell(0, "Вид взыскания");
    EXPECT_EQ(user.screenName(), "spspvsis3");
    user.click("Ввод");
    user.click("Печать приказа");
    user.click("Зарегистрировать и сформировать");
    user.expectNotice("ПОДОЖДИТЕ");
    EXPECT_THAT(journal(), ElementsAre("П-15|" + desk.today().text() + "|Приказ о замечании|Белова Анна Ильинична"));
    // Several fields are joined in the text: the cause with its date in brackets, and the grounds
    // with the number of the act after a semicolon. The personnel number keeps its leading zeros.
    EXPECT_THAT(documentText(launcher.opened.last()),
                AllOf(Mentions("ПРИКАЗ № П-15"), Mentions("о замечании"), Mentions("опоздание на работу (03.03.2025)"),
                      Mentions("служебная записка; акт № 4"), Mentions("0042")));

    // Without automatic numbers the order is registered under what stands in the row, so both
    // cells are set by hand first. The list is not reopened: the new setting counts from the next
    // printing.
    desk.settings.avtoprik = false;
    user.typeCell(0, "№ документа", "38-в");
    user.typeCell(0, "Дата документа", "");
    user.click("Печать приказа");
    user.click("Зарегистрировать и сформировать");
    user.expectNotice("ПОДОЖДИТЕ");
    EXPECT_THAT(journal(), ElementsAre(Mentions("П-15"), "38-в||Приказ о замечании|Белова Анна Ильинична"))
        << "the number and date as typed, the empty date too";
}

TEST_F(CareerRecords, OnlyTheCellsThatThePenaltiesListMarksOfferTheShortcutMenu)
{
    // An otherwise empty row is enough, because the menu depends on the column and not on what the
    // cell holds.
    db.insert(vsiska::table, {{vsiska::detail.nn, 7}, {vsiska::detail.nn1, 1}});
    open(spvsiska);
    EXPECT_THAT(user.headersWithCellMenu(0),
                ElementsAre("Сведения о взыскании", "№ документа", "Вид взыскания", "Основание взыскания"));
}

TEST_F(CareerRecords, TheLiabilityAgreementIsForTheCurrentRowAndIsNeverRegistered)
{
    open(spmatot);
    // Clicked while the list is empty. The button must do nothing then, rather than print an
    // agreement without a row.
    user.click("Печать договора");
    EXPECT_THAT(launcher.opened, IsEmpty()) << "nothing without a row, and nothing is said";
    user.click("Добавить пункт");
    user.doubleClickCell(0, "Наименование ценностей");
    EXPECT_EQ(user.screenName(), "spspmat4");
    // The search brings up the entry to be taken; "денежные" leads to "денежные средства", which
    // the agreement must then mention.
    user.type("Поиск", "денежные");
    user.click("Ввод");
    user.typeCell(0, "№ договора", "МО-3");
    user.click("Печать договора");
    user.expectNotice("ПОДОЖДИТЕ");
    EXPECT_THAT(documentText(launcher.opened.last()), AllOf(Mentions("ДОГОВОР № МО-3"), Mentions("денежные средства"),
                                                            Mentions("Белова Анна Ильинична"), Mentions("Кассир")));
    // Automatic numbering is on in the fixture, and still printing an agreement makes no entry.
    EXPECT_THAT(journal(), IsEmpty());
}

TEST_F(CareerRecords, EachListPrintsOnlyTheDocumentThatThisRunWrote)
{
    // The fixture turns the suite off; printing a whole list needs it on, and the result is read
    // as tables.
    desk.settings.oof = true;
    const FileStore shabl{folder.path(), Folder::shabl};
    db.insert(matot::table, {{matot::detail.nn, 7}, {matot::detail.nn1, 1}, {matot::svmat, "полная"}});
    db.insert(poosh::table, {{poosh::detail.nn, 7}, {poosh::detail.nn1, 1}, {poosh::vidpoosh, "благодарность"}});
    db.insert(vsiska::table, {{vsiska::detail.nn, 7},
                              {vsiska::detail.nn1, 1},
                              {vsiska::prich, "опоздание"},
                              {vsiska::dat, Date(2025, 3, 3)}});
    const struct {
        Opener list;
        QString storedAs;
        QString heading;
        QStringList header;
        // Empty fields keep their place. A missing date prints as blanks around two dots, and
        // joined cells keep their commas: no number and no date give ", " followed by the blank
        // date, and the cause cell ends the same way after "опоздание, 03.03.2025, ".
        QStringList row;
    } cases[] = {
        {spmatot,
         "matot.doc",
         "Сведения о материальной ответственности сотрудника: ",
         {"№пп", "Сведения о материальной ответственности", "Номер договора", "Дата заключения"},
         {"1", "полная", "", "  .  .    "}},
        {sppoosh,
         "poosh.doc",
         "Сведения о поощрениях, награждениях сотрудника: ",
         {"№пп", "Сведения о поощрении", "Вид поощрения", "Дата поощрения", "Номер документа"},
         {"1", "", "благодарность", "  .  .    ", ""}},
        {spvsiska,
         "vsiska.doc",
         "Сведения о взысканиях сотрудника: ",
         {"№пп", "Сведения о взыскании", "Вид взыскания", "Номер документа, дата документа",
          "Причина, дата, № акта, дата акта", "Основание взыскания"},
         {"1", "", "", ",   .  .    ", "опоздание, 03.03.2025, ,   .  .    ", ""}},
    };
    for (const auto& [list, storedAs, heading, header, row] : cases) {
        SCOPED_TRACE(storedAs.toStdString());
        // Takes away the damaged template that the previous case left; a list prints without this
        // file but not with a broken one.
        unplant(shabl, "shvx0.dot");
        // A document of someone else lies under the name that this list writes to. The checks on
        // heading and rows fail if it is opened in place of a new one.
        plant(shabl, storedAs, "another employee's");
        // Cleared for each case, so that the count of one below refers to this list alone.
        launcher.opened.clear();
        open(list);
        user.click("Печать в OO Writer");
        ASSERT_THAT(launcher.opened, SizeIs(1));
        const ShownBody body = tablesInSuite(launcher.opened[0]);
        ASSERT_THAT(body.tables, SizeIs(2));
        EXPECT_EQ(body.tables[0].rows.at(1).at(0).text, heading + "Белова Анна Ильинична");
        QStringList headers, cells;
        for (const auto& cell : body.tables[1].rows.at(0))
            headers << cell.text;
        for (const auto& cell : body.tables[1].rows.at(1))
            cells << cell.text;
        EXPECT_EQ(headers, header);
        EXPECT_EQ(cells, row);

        // The second printing has to fail after a successful one. The count must stay at one,
        // which shows that a failed run opens nothing, not even what the first printing wrote.
        plant(shabl, "shvx0.dot", "damaged");
        user.click("Печать в OO Writer");
        user.answer("Документ не сформирован");
        EXPECT_THAT(launcher.opened, SizeIs(1)) << "not the file that another run left";
        // Leaves the list before the next case opens another on the same fixture.
        user.click("Выход");
    }
}

TEST_F(CareerRecords, TheReadOnlyTwinsProduceTheirDocumentsWithoutRegistering)
{
    // Each row has its number beforehand. Had a printing registered the order, the automatic
    // number П-15 would have replaced it, which the last checks would notice.
    db.insert(poosh::table, {{poosh::detail.nn, 7}, {poosh::detail.nn1, 1}, {poosh::ndoc, "12"}});
    db.insert(vsiska::table, {{vsiska::detail.nn, 7}, {vsiska::detail.nn1, 1}, {vsiska::ndoc, "13"}});
    db.insert(matot::table, {{matot::detail.nn, 7}, {matot::detail.nn1, 1}, {matot::ndog, "14"}});
    const struct {
        Opener list;
        QString name;
        QString document;
        QString column;
    } cases[] = {{sppoosh, "sppooshp", "Поощрение (Т-11)", "Вид поощрения, награждения"},
                 {spvsiska, "spvsiskap", "Печать приказа", "Вид взыскания"},
                 {spmatot, "spmatotp", "Печать договора", "Наименование ценностей"}};
    // The three lists are run one after another against the same journal, which is therefore
    // checked once after the loop.
    for (const auto& [list, name, document, column] : cases) {
        SCOPED_TRACE(name.toStdString());
        open(list, false);
        EXPECT_EQ(user.screenName(), name);
        EXPECT_FALSE(user.sees("Добавить пункт"));
        EXPECT_FALSE(user.sees("Удалить пункт"));
        EXPECT_FALSE(user.typeCell(0, column, "другое"));
        // In an editable list a double click on such a cell opens a picker; here the screen name
        // has to stay the same.
        user.doubleClickCell(0, column);
        user.clickCell(0, column);
        EXPECT_EQ(user.screenName(), name) << "no picker opens";
        user.click(document);
        // Only the award order asks for a destination, and cancelling there is enough for the
        // test. The other two are made at once and announce themselves with the notice.
        if (name == "sppooshp") {
            ASSERT_EQ(user.screenName(), "vibprint") << "no question of registering";
            user.click("Отмена");
        } else {
            user.expectNotice("ПОДОЖДИТЕ");
        }
        user.click("Выход");
    }
    EXPECT_THAT(journal(), IsEmpty());
    EXPECT_EQ(db.first(rowsWith(poosh::detail.nn, 7))[poosh::ndoc], "12");
    EXPECT_EQ(db.first(rowsWith(vsiska::detail.nn, 7))[vsiska::ndoc], "13");
}

} // namespace
} // namespace tarvel::employees
