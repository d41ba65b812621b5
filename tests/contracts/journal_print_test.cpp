/*
 * Prints the contract journal by each of its routes (report, office documents, reports dialog,
 * analytics) and compares the text produced. The fixture enters three contracts whose amounts all
 * expected totals come from: income 1500 + 60 = 1560 with VAT 250 + 10 = 260, expense 400, balance
 * 1160. They are entered as Д-3, Д-2, Д-1, so that order of entry and the journal's order, newest
 * first, give different results. The tests also follow what happens to the journal's filter,
 * sorting and current row when another screen is opened from it.
 */
#include "contracts/journal_screen.h"
#include "contracts/rules/exports.h"
#include "data/counterparties.h"
#include "data/settings.h"
#include "support/documents.h"

#include <QRegularExpression>

namespace tarvel::contracts {
namespace {

using namespace preddog;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class ContractPrints : public JournalScreen {
protected:
    explicit ContractPrints(Release release = Release::V29) : JournalScreen(release)
    {
        db.updateFirst({{prover::kl1, false}});
        // Shared by all three contracts. Д-2 overrides ndohras with "2" but keeps the text in
        // dohras, and the income filter leaves it out, so the filter goes by the number.
        const Values income{{ndohras, "1"}, {dohras, "Доходный"}, {reg, true}, {datzak, {2025, 2, 3}}};
        enter(
            income
            + Values{{fullnom, "Д-3"}, {ispolsog, "Ольха"}, {summa, roubles(1500)}, {nds, roubles(250)}, {zakr, true}});
        enter(income
              + Values{
                  {fullnom, "Д-2"}, {ispolsog, "Клён"}, {ndohras, "2"}, {summa, roubles(400)}, {dataok, {2025, 4, 1}}});
        enter(income + Values{{fullnom, "Д-1"}, {ispolsog, "Ольха"}, {summa, roubles(60)}, {nds, roubles(10)}});
    }

    // Lists the contract numbers in the order they appear in the text, repeats included, so one
    // comparison covers both selection and order.
    static QString numbersIn(const QString& text)
    {
        QStringList numbers;
        for (const QRegularExpressionMatch& number : QRegularExpression("Д-\\d").globalMatch(text))
            numbers += number.captured();
        return numbers.join(u' ');
    }
    // Expects the office dialog to be open already, and may be called again while it is. The
    // waiting notice comes up only with oof off, so it is answered only then. The result is the
    // path opened last.
    QString sentToOffice(const QString& output)
    {
        user.click("Печать журнала");
        user.click(output);
        user.click("Ввод");
        if (!desk.settings.oof)
            user.expectNotice("ПОДОЖДИТЕ!");
        return launcher.opened.value(launcher.opened.size() - 1);
    }
};

TEST_F(ContractPrints, ReportFollowsTheJournalsFilterAndOrder)
{
    open();
    user.choose("Поиск по", "Доходные");
    user.click("Печать журнала");
    const QString text = printed();
    EXPECT_EQ(numbersIn(text), "Д-1 Д-3");
    EXPECT_THAT(text, Mentions("Всего договоров: 2"));

    desk.settings.logus7 = true;
    user.click("Печать журнала");
    EXPECT_EQ(user.screenName(), "uotdog");
}

TEST_F(ContractPrints, OfficeGetsTheShownRowsInOrderOfEntry)
{
    desk.settings.oof = false;
    open();
    user.choose("Поиск по", "Доходные");
    user.click("В MS Office");
    EXPECT_FALSE(user.canUse("Просмотр"));

    const QMap<QString, QString> cells = cellsOf(sentToOffice("В электронную таблицу"));
    EXPECT_EQ(cells["B2"], "Журнал договоров");
    EXPECT_EQ(cells["I5"], "В том числе НДС");
    // Each cell begins with a space, so the joined text also proves that A8 is empty: the filter
    // left two rows, in order of entry.
    EXPECT_EQ(cells["A6"] + cells["A7"] + cells["A8"], " Д-3 Д-1");
    EXPECT_EQ(cells["H6"], "1500");
    EXPECT_EQ(cells["K6"] + cells["K7"], " Договор закрыт Договор не закрыт");

    // Skips the two paragraphs before the first contract and takes the eleven lines of Д-3, which
    // has no end date.
    EXPECT_THAT(paragraphsOf(sentToOffice("В текстовый документ")).mid(2, 11),
                ElementsAre("№ договора:  Д-3", "Дата заключения: 03.02.2025",
                            Mentions("Дата окончания срока действия: "),
                            "Классификация договора: ", "Краткое описание договора: ", "Сумма договора: 1500.00",
                            "В том числе НДС: 250.00", "Доходный/расходный: Доходный",
                            "Филиал: ", "Контрагент по договору: Ольха", "Договор закрыт"));
}

TEST_F(ContractPrints, OpenSuiteHasItsOwnHeadersAndLines)
{
    open();
    user.click("В OpenOffice");
    const QMap<QString, QString> cells = cellsOf(sentToOffice("В электронную таблицу"));
    EXPECT_EQ(cells["I3"], "НДС по договору");
    EXPECT_EQ(cells["A4"], "Д-3");

    const QString path = sentToOffice("В текстовый документ");
    EXPECT_EQ(path, desk.pth.filePath("shabl/dokdog.doc"));
    EXPECT_THAT(documentText(path),
                AllOf(Mentions("Преддоговорной номер:  1\n№ договора:  Д-3"), Not(Mentions("НДС"))));
    // Asked for directly with true as the last argument, the lines do include the VAT that the
    // printed document above leaves out.
    EXPECT_EQ(journalLines(db, table, office::Suite::Open, true).blocks[0][11], "В том числе НДС: 250.00");
}

TEST_F(ContractPrints, ReportsDialogSumsAndThenDropsTheFilter)
{
    open();
    user.choose("Поиск по", "Закрытые");
    user.click("Отчеты");
    user.click("Печать");
    // The journal is narrowed to closed contracts and Д-3 is the closed one, yet the dialog prints
    // Д-2, the only contract with an end date: its reports do not follow the journal's filter.
    EXPECT_EQ(numbersIn(printed()), "Д-2");

    user.click("Договоры по контрагентам");
    user.click("Печать");
    // Ольха has Д-3 and Д-1, hence 1560 with VAT 260. The total line adds the 400 of Д-2 as
    // expense: 1560 - 400 = 1160.
    EXPECT_THAT(printed(), AllOf(Mentions("Ольха 2 1 560,00 260,00 0,00 0,00 1 560,00"),
                                 Mentions("Итого 3 1 560,00 260,00 400,00 0,00 1 160,00")));
    user.click("Договоры по филиалам");
    user.click("Печать");
    EXPECT_THAT(printed(), Mentions("(не указан) 3"));
    user.click("Выход");
    // All three rows are back, although the filter was never cleared by hand.
    EXPECT_EQ(shown(), "3 2 1");
}

TEST_F(ContractPrints, AnalyticsTotalsAndPrintsItsSelection)
{
    db.insert(prdspvd.table, {{prdspvd.n, "4"}, {prdspvd.nam, "Рамочный"}});
    db.update(stored(2).id(), {{nviddog, "4"}});
    db.insert(prdka::table, {{prdka::nnreg, 3}, {prdka::nka, 8}});
    const Row party = db.row(prdspka::table, db.insert(prdspka::table, {{prdspka::nn, 8}}));
    desk.links.predspk4 = [party] { return party; };
    const auto balance = [&] { return Money::parse(user.text("Сальдо")); };
    open();
    user.click("Аналитика");

    user.click("Печатать выборку");
    const QString text = printed();
    EXPECT_EQ(numbersIn(text), "Д-1 Д-2 Д-3");
    EXPECT_THAT(text, Mentions("Сальдо 1 160,00, в том числе НДС 260,00"));

    user.choose("Вид Договора", "4");
    user.click("Печатать журнал");
    EXPECT_THAT(printed(), Mentions("Всего договоров: 1"));
    user.click("Очистить фильтры");
    // Clearing the filters does not recalculate: the balance is still that of Д-2 alone, 0 - 400.
    // It changes only with "Расчитать сумму", which then finds Д-1 through party 8.
    EXPECT_EQ(balance(), roubles(-400));

    user.click("По контрагенту");
    user.click("Расчитать сумму");
    user.expectNotice("Производится поиск по базе!");
    EXPECT_EQ(balance(), roubles(60));
}

TEST_F(ContractPrints, TotalsPastTheRangeAreShownAndPrintedAsBounds)
{
    // In kopecks one such amount still fits a signed 64-bit integer, whose limit is about 9.22
    // quintillion, but two do not. Income therefore passes the upper limit and the negative
    // expenses the lower one; subtracting those expenses pushes the balance past the upper limit
    // too. The bounds below are the two ends of that range, written in roubles.
    const Money large = Money::fromKopecks(9'000'000'000'000'000'000);
    const Values registered{{reg, true}, {datzak, {2025, 2, 3}}};
    for (const QString number : {"Д-4", "Д-5"}) {
        enter(registered + Values{{fullnom, number}, {ndohras, "1"}, {summa, large}});
        enter(registered + Values{{fullnom, number + "р"}, {ndohras, "2"}, {summa, -large}});
    }
    const QString atLeast = "не менее 92 233 720 368 547 758,07";
    const QString atMost = "не более -92 233 720 368 547 758,08";
    open();
    user.click("Аналитика");
    user.click("Расчитать сумму");
    EXPECT_EQ(user.text("Доходная часть"), atLeast);
    EXPECT_EQ(user.text("Расходная часть"), atMost);
    EXPECT_EQ(user.text("Сальдо"), atLeast);
    user.click("Печатать выборку");
    EXPECT_THAT(printed(), AllOf(Mentions("Доходная часть " + atLeast + ", в том числе НДС 260,00"),
                                 Mentions("Расходная часть " + atMost + ", в том числе")));
    user.click("Выход");

    user.click("Отчеты");
    user.click("Договоры по контрагентам");
    user.click("Печать");
    EXPECT_THAT(printed(), Mentions("Итого 7 " + atLeast + " 260,00 " + atMost + " 0,00 " + atLeast));
}

TEST_F(ContractPrints, JournalComesBackFromAnalyticsAsItWas)
{
    open();
    user.choose("Поиск по", "Доходные");
    user.clickHeader("Преддог. №");
    user.clickCell(1, "Преддог. №");
    // Both ways out must restore the income filter, the sorting by number and the current row,
    // contract 3.
    for (const bool byCloseBox : {false, true}) {
        user.click("Аналитика");
        byCloseBox ? user.closeWindow() : user.click("Выход");
        EXPECT_EQ(shown(), "1 3");
        EXPECT_EQ(user.current("Преддог. №"), "3");
    }
    EXPECT_THAT(eventLog(), Contains("выборки по журналу договоров").Times(2));

    user.click("Аналитика");
    user.run([&] { desk.workspace.closeAll(); }); // as another section's entry does
    // One entry from opening the journal and one from each of the two returns. A fourth would mean
    // that closing everything had brought the journal back.
    EXPECT_THAT(eventLog(), Contains("журнал договоров").Times(3));
}

class EarlierContractPrints : public ContractPrints {
protected:
    EarlierContractPrints() : ContractPrints(Release::V28) {}
};

TEST_F(EarlierContractPrints, JournalStaysOpenAndASearchDropsTheVatLineForTheRun)
{
    db.updateFirst({{nst1::kl2, true}});
    // Takes in the settings row just written. The two settings below are assigned after it so that
    // the reload cannot undo them.
    desk.reloadSettings();
    desk.settings.podrosos = true;
    desk.settings.oof = true;
    const auto textDocument = [&] { return documentText(sentToOffice("В текстовый документ")); };
    open();
    EXPECT_FALSE(user.sees("3 договора"));
    user.click("Аналитика");
    user.click("Выход");
    // The journal was not closed for analytics here, so no return adds a second entry.
    EXPECT_THAT(eventLog(), Contains("журнал договоров").Times(1));
    user.click("В OpenOffice");
    EXPECT_THAT(textDocument(), Mentions("В том числе НДС: 250.00"));

    // Д-3 is found and has VAT of 250, yet its line is gone once a search has been made. The
    // effect outlasts the screen, so the document with the VAT line has to be checked before this.
    user.choose("Поиск по", "Закрытые");
    open(); // the journal anew keeps what the search did
    user.click("В OpenOffice");
    EXPECT_THAT(textDocument(), AllOf(Mentions("Д-3"), Not(Mentions("НДС"))));
}

} // namespace
} // namespace tarvel::contracts
