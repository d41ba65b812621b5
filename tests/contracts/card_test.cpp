/*
 * Drives the contract card as a user would and checks what ends up in the database: amounts that
 * follow one another, registration, pickers, linked records and rights. Most tests open the card
 * over the fixture's two contracts, type or click, and read the first contract back after each
 * step, so they also show when a value is saved. A second group plants figures that cannot be read
 * by writing SQL directly, and runs the same cases on both releases, since merely passing through
 * a box must not alter them.
 */
#include "contracts/card_fixture.h"
#include "contracts/rules/drafting.h"
#include "data/attorney.h"
#include "data/oferta.h"
#include "data/settings.h"
#include "store/connection.h"

namespace tarvel::contracts {
namespace {

using namespace preddog;
using testing::Contains;
using testing::ElementsAre;

// Takes only text that parses as an amount, because the result is used without a check.
Money money(const char* text)
{
    return *Money::parse(text);
}

TEST_F(ContractCard, WorksOutVatAndAdvance)
{
    // Gives the six amounts in a fixed order: sum, VAT rate, VAT, sum without VAT, advance
    // percent, advance.
    const auto amounts = [&] {
        QStringList texts;
        for (const Field<Money>* field : {&summa, &ndsspe, &nds, &sumbez, &provans, &savans})
            texts += contract()[*field].plain();
        return texts.join(' ');
    };
    // The steps build on each other, so their order matters. With no sum an advance of 5 gives no
    // percent, and the sum typed next resets it by the percent of 0. An advance of 12000 out of
    // 120000 then gives 10 percent. VAT typed by hand changes nothing else, a net sum of 500 gives
    // 600 in all, and a new rate keeps the sum: 600 * 10 / 110 = 54.55.
    const std::tuple<const char*, const char*, const char*> steps[] = {
        {"сумма аванса", "5", "0.00 20.00 0.00 0.00 0.00 5.00"},
        {"Сумма договора", "120000", "120000.00 20.00 20000.00 100000.00 0.00 0.00"},
        {"процент", "30", "120000.00 20.00 20000.00 100000.00 30.00 36000.00"},
        {"сумма аванса", "12000", "120000.00 20.00 20000.00 100000.00 10.00 12000.00"},
        {"НДС", "1", "120000.00 20.00 1.00 100000.00 10.00 12000.00"},
        {"Сумма без НДС", "500", "600.00 20.00 100.00 500.00 10.00 60.00"},
        {"% НДС", "10", "600.00 10.00 54.55 545.45 10.00 60.00"},
    };
    openCard();
    for (const auto& [caption, typed, expected] : steps) {
        user.type(caption, typed);
        user.press(Qt::Key_Return);
        EXPECT_EQ(amounts(), expected) << caption;
    }

    // Exemption clears the rate and the VAT and makes the net sum equal to the whole; the advance
    // stays, as the sum has not changed.
    user.click("НДС не облагается");
    EXPECT_EQ(amounts(), "600.00 0.00 0.00 600.00 10.00 60.00");
    // No Return is pressed: leaving the card has to save the box and work out the rest.
    user.type("Сумма договора", "700");
    user.click("Выход");
    EXPECT_EQ(amounts(), "700.00 0.00 0.00 700.00 10.00 70.00");
}

TEST_F(ContractCard, KeepsTheSumWhenItsAmountsAreTabbedThrough)
{
    openCard();
    // The sum is chosen so that rounding shows. VAT is 100.05 * 20 / 120 = 16.675, rounded to
    // 16.68, which leaves 83.37 net. Working the sum out again from that net figure would give
    // 83.37 * 1.2 = 100.04 and lose a kopeck, so tabbing past the net box must not do it.
    user.fill("Сумма договора", "100,05");
    for (int box = 0; box < 6; ++box)
        user.press(Qt::Key_Tab);
    EXPECT_EQ(contract()[summa], money("100.05"));
    EXPECT_EQ(contract()[nds] + contract()[sumbez], money("100.05"));

    // VAT typed by hand holds only until the rate box is passed: leaving that box, even unchanged,
    // works out 16.68 again.
    user.fill("НДС", "3");
    user.click("% НДС");
    user.press(Qt::Key_Tab);
    EXPECT_EQ(contract()[nds], money("16.68"));
}

TEST_F(ContractCard, RegistersAndWarnsOfRepeatedNumbers)
{
    // The two texts are put before and after the number. The highest number in use is 7, so the
    // next is 8, although "Д-7" lacks the ending.
    db.updateFirst({{prover::klz, true}, {prover::vid, 0}, {prover::prev, "Д-"}, {prover::prev1, "/Ю"}});
    openCard();
    user.click("Зарегистрировать");
    EXPECT_EQ(user.text("Регистрационный номер"), "Д-8/Ю") << "past the other contract's Д-7";
    EXPECT_EQ(user.text("Дата регистрации"), "14.03.2025");
    user.click("Зарегистрировать");
    user.expectNotice("Договор уже зарегистрирован");

    // Both numbers belong to the fixture's second contract. The warning does not forbid them:
    // after OK the typed number stays.
    for (const auto& [caption, number, warning] :
         {std::tuple{"Регистрационный номер", "Д-7", "vopr00"}, {"№ внутр.", "7/25", "vopr000"}}) {
        user.fill(caption, number);
        EXPECT_EQ(user.screenName(), warning);
        user.click("OK");
        EXPECT_EQ(user.text(caption), number);
    }
    // Nothing is typed now. Just leaving the box with a repeated number warns again.
    user.click("№ внутр.");
    user.press(Qt::Key_Tab);
    EXPECT_EQ(user.screenName(), "vopr000");
    user.click("OK");
    user.click("№ внутр.");
    user.click("Выход"); // leaves the number too
    EXPECT_EQ(user.screenName(), "vopr000");
    user.click("OK");
    EXPECT_FALSE(user.screen().inherits("QDialog"));
}

TEST_F(ContractCard, StepsThroughTheSelectionAndAppliesEachContractsRules)
{
    // An exempt contract with a rate of 20 left in it: showing it on the card is enough to set the
    // stored rate to zero.
    db.update(second, {{vig, true}, {neobnds, true}, {ndsspe, roubles(20)}});
    openCard();
    user.click("Предыдущая запись");
    EXPECT_FALSE(user.canUse("Дата истеч. действия дог."));
    EXPECT_TRUE(user.canUse("Без срока действ."));
    EXPECT_EQ(db.row(table, second)[ndsspe], Money());
    user.click("Следующая запись");
    EXPECT_TRUE(user.canUse("Дата истеч. действия дог."));
    EXPECT_THAT(eventLog(), ElementsAre("карточка договора преддог. номер 1", "переход в договор рег. № 2",
                                        "переход в договор рег. № 1"));
}

TEST_F(ContractCard, LeavesAnExemptContractsRateAsStoredWhereItReadsAsNoFigure)
{
    db.update(second, {{neobnds, true}});
    // The quotes are part of the SQL, so the first value is stored as text and the other two as
    // numbers. None of them reads as a rate, unlike the 20 that the card resets in the test above.
    for (const QString stored : {"'garbage'", "250.5", "1e300"}) {
        // The connection is a temporary and closes at the end of the statement, before the card
        // opens.
        Connection(db.path(), Connection::Mode::Existing, std::chrono::seconds(1))
            .run({"UPDATE preddog SET ndsspe = " + stored + " WHERE _id = ?", {second}});
        // Compares the raw stored value, since a figure that cannot be read would not show whether
        // it was replaced.
        const Value before = db.row(table, second).value(ndsspe);
        openCard();
        user.click("Предыдущая запись");
        user.click("Выход");
        EXPECT_EQ(db.row(table, second).value(ndsspe), before) << stored.toStdString();
    }
}

TEST_F(ContractCard, LetsAUserWhoMayOnlyAddEditTheNewContractAlone)
{
    desk.rights.contracts.noEditing = true;
    Selection& rows = select();
    // The right to edit is taken away first; the contract added now is the exception that the card
    // has to let through.
    addContract(desk, rows);
    user.run([&] { vvoddog(desk, rows); });
    user.click("Этапы");
    user.click("Добавить пункт");
    user.click("Выход");
    // The new contract is the third after the fixture's two, and its stages could be added.
    EXPECT_EQ(db.first(etap.table)[etap.contract], 3);

    // Stepping away from the new contract ends the exception: the fields lock, and each window
    // opened from the card loses its button for adding.
    user.click("Следующая запись");
    EXPECT_FALSE(user.canUse("Сумма договора"));
    EXPECT_FALSE(user.sees("Зарегистрировать"));
    for (const auto& [caption, add] : {std::pair{"Этапы", "Добавить пункт"},
                                       {"Контрагенты", "Добавить запись"},
                                       {"Учетные документы", "Добавить счет"},
                                       {"Фото Договора", "Добавить фото"},
                                       {"Файлы", "Вставить файл"},
                                       {"Исполнение согл-я", "Добавить"},
                                       {"Лист согласования", "Добавить пункт"}}) {
        user.click(caption);
        // The view compares the characters; two plain pointers would compare addresses.
        if (caption == std::string_view("Учетные документы")) // without a counterparty the lookup reads every row
            user.expectNotice("Проверка по базе контрагентов: ОСТАЛОСЬ записей-         0");
        EXPECT_FALSE(user.sees(add)) << caption;
        user.click("Выход");
    }
}

TEST_F(ContractCard, PicksAClassificationAndRemembersIt)
{
    db.insert(prdspd::table, {{prdspd::nn, 3}, {prdspd::nn1, "1"}, {prdspd::pol, "Аренда"}, {prdspd::pol2, "склада"}});
    openCard();
    user.click("Классификация договора");
    // Nothing in the directory matches, so confirming must leave the classification empty.
    user.type("Поиск", "поставка");
    user.click("Ввод");
    EXPECT_EQ(contract()[kdog], "");

    user.click("Классификация договора");
    // Part of a word in lower case is enough to find "Аренда".
    user.type("Поиск", "аренд");
    user.clickCell(0, "Шаблон договора (DblClk)");
    user.fill("Текст шаблона", "Аренда {Номер}");
    user.click("Выход");
    user.click("Ввод");
    // The code joins both numbers with a slash. The name joins both parts with two spaces and ends
    // in one, and the template edited in the directory comes along into the contract.
    EXPECT_THAT((QStringList{contract()[kdog], contract()[klasdog], contract()[sha2]}),
                ElementsAre("3/1", "Аренда  склада ", "Аренда {Номер}"));

    user.click("Доходный / Расходный");
    EXPECT_FALSE(user.sees("Добавить пункт"));
    user.clickCell(1, "Наименование");
    user.click("Ввод");
    // The last picks are kept in a row of their own, apart from the contract.
    const Row picks = db.first(pam::table);
    EXPECT_THAT((QStringList{contract()[ndohras], picks[pam::n1], picks[pam::n3], picks[pam::n8]}),
                ElementsAre("2", "3/1", "2", "Аренда {Номер}"));
}

TEST_F(ContractCard, FillsItsFieldsFromTheDirectories)
{
    // Each row gives a caption, its directory, the field for the name and the field for the code.
    // The last is null where the test has no code field to check.
    const std::tuple<const char*, const CodedList&, const Field<QString>&, const Field<QString>*> pickers[] = {
        {"Вид Договора", prdspvd, viddog, &nviddog},
        {"Компетенция заключения", prdspko, kompet, &nkompet},
        {"Оформление", prdspof, of, &nof},
        {"Количество сторон", prdspkl, kol, nullptr},
        {"Определение Контрагентов", prdspok, opka, &nopka},
        {"Периодичность", prdsppr, period, &nperiod},
        {"Срок действия", prdspsd, srok, &nsrok},
        {"На хранении", sppapki, gosnomer, nullptr},
    };
    openCard();
    user.click("Оформление и учет");
    for (const auto& [caption, list, name, code] : pickers) {
        // The entry is named after its caption, so a name written to the wrong field would be
        // noticed.
        db.insert(list.table, {{list.n, "5"}, {list.nam, caption}});
        user.click(caption);
        user.doubleClickCell(0, "Код");
        EXPECT_EQ(contract()[name], caption);
        EXPECT_TRUE(!code || contract()[*code] == "5") << caption;
    }
    // With the place already filled in, the same click leaves the user on the card.
    user.click("На хранении");
    EXPECT_EQ(user.screenName(), "vvoddog1");
}

TEST_F(ContractCard, OpensLinkedRecordsOnlyWithinTheUsersRights)
{
    std::vector<RowId> opened;
    desk.links.offerCard = [&](RowId id) { opened.push_back(id); };
    desk.links.powerOfAttorneyCard = [&](RowId id) { opened.push_back(id); };
    db.update(first, {{nfil, "1"}, {visibility.pop1, "Орлова"}});
    // Both offers have number 4. The contract's "1" occurs in "12" but not in "2", so the second
    // one has to open.
    db.insert(kpvx::table, {{kpvx::nom, 4}, {kpvx::nfil, "2"}});
    const RowId offer = db.insert(kpvx::table, {{kpvx::nom, 4}, {kpvx::nfil, "12"}});
    const RowId power = db.insert(dover::table, {{dover::ndov, 9}, {dover::norg, "1"}});
    const auto refused = [&](const QString& caption, const QString& why) {
        user.click(caption);
        user.expectNotice(why);
    };
    openCard();
    user.click("Оформление и учет");
    // With the right missing as well, the absent number is reported first; the right is checked
    // once there is a number.
    desk.rights.offers.open = false;
    refused("Показать Оферту", "отсутствует номер оферты");
    user.fill("№ оферты", "4");
    refused("Показать Оферту", "нет прав на просмотр коммерческих");
    desk.rights.offers.open = true;
    user.click("Показать Оферту");

    user.fill("№ доверенности", "8");
    refused("Показать Довер.", "Такой номер доверенности не найден!");
    user.fill("№ доверенности", "9");
    user.click("Показать Довер.");
    // Now the user is limited to records bearing the name. The contract has it, the power of
    // attorney does not, so what opened a moment ago is refused.
    desk.user.svrsv = true;
    desk.user.ispp7 = "Орлова";
    refused("Показать Довер.", "нет прав для доступа к данной доверенности");
    EXPECT_THAT(opened, ElementsAre(offer, power));
    EXPECT_THAT(eventLog(), Contains("карточка коммерческого предложения 4"));
}

class EarlierContractCard : public ContractCard {
protected:
    EarlierContractCard() : ContractCard(Release::V28) {}
};

/// A box of the amounts passed with nothing typed writes no amount worked out from it over one that another program
/// stored as no figure, and says nothing of a figure that it is worked out from and cannot be read; typed, the amounts
/// follow and such a figure is told as ever.
class ContractCardAmounts : public ContractCard {
protected:
    explicit ContractCardAmounts(Release release = Release::V29) : ContractCard(release) {}
    void expectPassingOverWhatCannotBeReadChangesNothing();
};

class ContractCardAmounts28 : public ContractCardAmounts {
protected:
    ContractCardAmounts28() : ContractCardAmounts(Release::V28) {}
};

void ContractCardAmounts::expectPassingOverWhatCannotBeReadChangesNothing()
{
    // Writes straight to the first contract's row, and the connection closes before the card reads
    // it.
    const auto asAnotherProgram = [&](const QString& assignments) {
        Connection(db.path(), Connection::Mode::Existing, std::chrono::seconds(1))
            .run({"UPDATE preddog SET " + assignments + " WHERE _id = ?", {first}});
    };
    // Each case pairs what is planted with the box to pass. Where a readable figure is planted
    // too, it disagrees with the rest on purpose: a net sum of 22000 at 22 percent would give
    // 26840 instead of 26900, so any recalculation would show.
    const std::pair<const char*, const char*> cases[] = {
        {"nds = '5,5'", "Сумма договора"},
        {"nds = 'н/д'", "Сумма договора"},
        {"sumbez = ''", "Сумма договора"},
        {"savans = 'abc'", "Сумма договора"},
        {"nds = '5,5'", "% НДС"},
        {"sumbez = 2200000, nds = 'н/д'", "Сумма без НДС"},
        {"savans = 'abc'", "процент"},
        {"summa = '12 345,67'", "Сумма договора"},
        {"summa = 'abc'", "% НДС"},
        {"summa = 'abc', savans = 50000", "процент"},
        {"summa = 'abc', savans = 50000", "сумма аванса"},
    };
    for (const auto& [stock, box] : cases) {
        // Sets all six figures again in each round, because the previous round's damage stays in
        // the row. They are in hundredths and agree: 2690000 * 22 / 122 = 485082, the net sum is
        // 2204918, and 10 percent is 269000.
        asAnotherProgram("summa = 2690000, ndsspe = 2200, nds = 485082, sumbez = 2204918, provans = 1000, "
                         "savans = 269000");
        asAnotherProgram(stock);
        const Row before = contract();
        openCard();
        const QString card = user.screenName();
        user.click(box);
        user.press(Qt::Key_Tab);
        EXPECT_EQ(user.screenName(), card) << stock << " passing " << box << ": nothing is told";
        // Closes an unexpected message so that the remaining cases can still run.
        if (user.screenName() != card)
            user.closeWindow();
        user.click("Выход");
        EXPECT_EQ(contract(), before) << stock << " passing " << box;
    }

    // The sum is still 'abc' from the last round, and typing replaces it. At 22 percent 122000
    // splits into 22000 and 100000, and an advance of 10 percent is 12200.
    asAnotherProgram("nds = '5,5', sumbez = '', savans = 'abc'");
    openCard();
    user.fill("Сумма договора", "122000");
    user.click("Выход");
    EXPECT_EQ(contract()[nds], roubles(22000)) << "typed, the amounts follow";
    EXPECT_EQ(contract()[sumbez], roubles(100000));
    EXPECT_EQ(contract()[savans], roubles(12200));

    // The rate can be read but the sum it applies to cannot, so typing a new rate is refused
    // aloud, and leaving asks whether to drop it.
    asAnotherProgram("summa = 'abc'");
    openCard();
    user.fill("% НДС", "10");
    user.answer("Суммы договора не рассчитаны: значение «Сумма договора» записано так, что его нельзя прочитать.");
    user.click("Выход");
    user.answer("Закрыть окно без него?", "Да");
    EXPECT_EQ(contract()[ndsspe], roubles(22)) << "refused, the rate stays";
}

TEST_F(ContractCardAmounts, PassingTheirBoxesOverFiguresThatCannotBeReadChangesNothingAndSaysNothing)
{
    expectPassingOverWhatCannotBeReadChangesNothing();
}

TEST_F(ContractCardAmounts28, PassingTheirBoxesOverFiguresThatCannotBeReadChangesNothingAndSaysNothing)
{
    expectPassingOverWhatCannotBeReadChangesNothing();
}

TEST_F(EarlierContractCard, LacksTheLaterControls)
{
    desk.settings.oldogov = true;
    openCard();
    // These controls are absent from the earlier release, which labels others differently: "Без
    // срока действия" stands in full where the later card shortens it.
    for (const char* caption : {"Следующая запись", "Дата начала действия", "ОКДП", "+", "Текст"})
        EXPECT_FALSE(user.sees(caption)) << caption;
    EXPECT_TRUE(user.sees("Без срока действия"));
    EXPECT_TRUE(user.sees("Шаблон договора"));
}

} // namespace
} // namespace tarvel::contracts
