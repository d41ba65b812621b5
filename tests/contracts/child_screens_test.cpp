/*
 * Drives the screens that hang off a contract through clicks and typing, then checks what they
 * show, what reached the database and which files were stored. The fixture's link predspka answers
 * from the field choice, so a test settles which counterparty is picked before it clicks. A child
 * screen is left with "Выход" before the caption or text of the screen beneath it is checked. The
 * reminder queries run against rows typed in on these screens.
 */
#include "contracts/card_fixture.h"
#include "contracts/details.h"
#include "contracts/rules/deadlines.h"
#include "platform/file_store.h"
#include "store/connection.h"
#include "ui/dialog.h"

namespace tarvel::contracts {
namespace {

using testing::Contains;
using testing::ElementsAre;
using By = ChosenCounterparty::By;

class ContractChildren : public ContractCard {
protected:
    ContractChildren()
    {
        // The lambda reads choice anew at each call, so a later assignment takes effect without
        // touching the link; until a test assigns one, the picker returns an empty optional.
        desk.links.predspka = [this] { return choice; };
    }

    void addParty(const Row& counterparty, By by)
    {
        choice = {counterparty, by};
        user.click("Добавить запись");
    }
    void deleteRow(const QString& caption)
    {
        user.click(caption);
        user.answer("Удалить эту запись?", "Да");
    }
    // Reads the whole table whatever the contract, so the list matches the rows on screen only
    // while a single contract has parties.
    std::vector<bool> mainMarks() const { return column(db, prdka::osn, prdka::table); }

    std::optional<ChosenCounterparty> choice;
};

TEST_F(ContractChildren, KeepOneMainPartyAndNameItInTheContract)
{
    const Row alpha = enterCounterparty(11, "Альфа");
    const Row beta = enterCounterparty(12, "Бета", {{prdspka::chs, true}});
    openCard();
    user.click("Контрагенты");
    addParty(alpha, By::NameCell);
    addParty(beta, By::Button);
    // The first party takes the main mark and the second leaves it there, while nkol already
    // follows the party added last: 12 is Бета's number.
    EXPECT_THAT(mainMarks(), ElementsAre(true, false));
    EXPECT_EQ(contract()[preddog::nkol], "12");
    EXPECT_EQ(user.rowColour(1), QColor(192, 192, 192));
    user.click(">  Сделать основным");
    EXPECT_THAT(mainMarks(), ElementsAre(false, true));

    // Replacing Альфа in row 0 brings the mark back to that row, from (false, true) to (true,
    // false), although Бета now stands in both rows.
    choice = {beta, By::NameCell};
    user.clickCell(0, "Контрагент");
    EXPECT_THAT(mainMarks(), ElementsAre(true, false));
    EXPECT_THAT(eventLog(), Contains("ввод контрагента Бета в договор преддог. номер 1 вместо контрагента Альфа"));

    addParty(Row(), By::Button);
    user.click(">  Сделать основным");
    user.expectNotice("Выберите Контрагента!");
    user.click("Выход");
    EXPECT_EQ(user.text("Контрагент"), "Бета");
}

TEST_F(ContractChildren, DoNotHandADeletedPartysDocumentsToTheNextOne)
{
    desk.settings.loklok = true;
    db.insert(prdspdc.table, {{prdspdc.n, "1"}, {prdspdc.nam, "Устав"}});
    openCard();
    user.click("Контрагенты");
    addParty(enterCounterparty(11, "Альфа"), By::NameCell);
    user.click("Документы");
    user.click("Добавить Фото");
    user.chooseFile(outsideFile("устав.jpg"));
    user.clickCell(0, "Наименование документа");
    user.click("Ввод");
    EXPECT_EQ(user.current("Наименование документа"), "Устав");
    EXPECT_TRUE(FileStore(folder.path(), Folder::fotdok).has("kfile1p1p1.jpg"));
    user.click("Выход");
    EXPECT_TRUE(user.sees("Документы (1)"));

    deleteRow("Удалить запись");
    // Numbering goes on to 2 although party 1 is gone. If 1 were given out again, the new party
    // could pick up what was filed under the old number; its button must show no count.
    addParty(enterCounterparty(12, "Бета"), By::NameCell);
    EXPECT_THAT(user.column("№пп"), ElementsAre("2"));
    EXPECT_TRUE(user.sees("Документы"));
}

TEST_F(ContractChildren, AreEachCountedOnTheirOwnButton)
{
    desk.settings.loklok = true;
    // Gives the second contract a file but no children, so that moving on to it shows a bare
    // caption next to a count of its own.
    db.update(second, {{preddog::file, "dog2.doc"}});
    openCard();
    for (const auto& [caption, add] : {std::pair<QString, QString>{"Этапы", "Добавить пункт"},
                                       {"Субподр. договоры", "Добавить пункт"},
                                       {"Учетные документы", "Добавить акт"},
                                       {"Поэтапная оплата", "Добавить пункт"},
                                       {"Акты сдачи-приемки", "Добавить пункт"},
                                       {"Доп. соглашения", "Добавить пункт"},
                                       {"Прот. разногласий", "Добавить пункт"},
                                       {"Доп. документы", "Добавить письмо"},
                                       {"Спецификации", "Добавить пункт"},
                                       {"Векселя", "Добавить пункт"},
                                       {"Согласование", "Добавить пункт"},
                                       {"Исполнение дог-ра ", "Добавить"},
                                       {"Исполнение согл-я ", "Добавить"}}) {
        user.click(caption);
        if (add == "Добавить акт" || add == "Добавить письмо")
            user.expectNotice("Проверка по базе контрагентов: ОСТАЛОСЬ записей-");
        user.click(add);
        user.click("Выход");
        // The count is appended to the caption as it stands. The last two captions end in a space,
        // so they are looked for with two spaces before "(1)".
        EXPECT_TRUE(user.sees(caption + " (1)")) << caption.toStdString();
    }
    user.click("Векселя (1)");
    deleteRow("Удалить пункт");
    user.click("Выход");
    EXPECT_TRUE(user.sees("Векселя"));

    user.click("Следующая запись");
    EXPECT_TRUE(user.sees("Этапы"));
    EXPECT_TRUE(user.sees("Файлы Office (1)"));
}

TEST_F(ContractChildren, AreGuardedInTheJournal)
{
    desk.rights.contracts.noEditing = true;
    // The buttons work on this same selection, held by reference, so emptying it further down
    // changes what the open journal acts on.
    Selection& rows = select();
    user.run([&] {
        Dialog journal("journal", {});
        journal.setContent(detailButtons(desk, rows, DetailsOf::Journal));
        journal.run();
    });
    user.click("Файлы");
    user.expectNotice("Доступ к разделу запрещен!");
    user.click("Субподр. договоры");
    EXPECT_FALSE(user.sees("Добавить пункт"));
    user.click("Выход");
    rows.show(noRow());
    user.click("Контрагенты");
    user.expectNotice("Выберите Договор!");
}

TEST_F(ContractChildren, FeedTheReminders)
{
    openCard();
    user.click("Согласование");
    user.click("Добавить пункт");
    user.clickCell(0, "Согласующий");
    user.click("Добавить пункт");
    user.typeCell(0, "ФИО", "Орлова А.П.");
    user.click("Ввод");
    user.typeCell(0, "Направлено", "10.03.2025");
    user.typeCell(0, "Дней", "4");
    EXPECT_EQ(user.current("Срок"), "14.03.2025");
    // 10 March plus 4 days makes the deadline 14 March; the approval is overdue from that day on
    // and drops out once it is ticked as approved.
    EXPECT_THAT(column(db, dss::nnn, overdueApprovals(desk)), ElementsAre(1));
    user.clickCell(0, "Согласовано");
    EXPECT_FALSE(db.exists(overdueApprovals(desk)));
    user.click("Выход");
    // Days that another program stored as no count give no deadline.
    Connection(db.path(), Connection::Mode::Existing, std::chrono::seconds(1)).run({"UPDATE dss SET dney = 'abc'"});
    // The row was changed through a separate connection while the screen was closed, so the screen
    // is opened again to read the stored text.
    user.click("Согласование");
    EXPECT_EQ(user.current("Дней"), "abc");
    EXPECT_EQ(user.current("Срок"), "");
    user.click("Выход");

    user.click("Поэтапная оплата");
    user.click("Добавить пункт");
    user.typeCell(0, "Дата оплаты", "14.03.2025");
    // The comma sets off the kopecks: 1500,5 is 1500 roubles 50 kopecks, 150050 in all.
    user.typeCell(0, "Сумма", "1500,5");
    EXPECT_THAT(column(db, prddopp::summa, duePayments(desk)), ElementsAre(Money::fromKopecks(1500'50)));
}

TEST_F(ContractChildren, StayWithTheirContractWhileTheCardMovesOn)
{
    const QColor green(0, 255, 0);
    openCard();
    user.click("Исполнение согл-я");
    EXPECT_EQ(user.title(), "Исполнение согласования договора Рег. № 1");
    user.switchTo("vvoddog1");
    // The card moves on to contract 2 and is later closed, yet both additions must go to contract
    // 1, for which the child was opened; hence nnreg 1 twice.
    user.click("Следующая запись");
    user.switchTo("prediss");
    user.click("Добавить");
    user.switchTo("vvoddog1");
    user.click("Выход");
    user.switchTo("prediss");
    user.click("Добавить");
    EXPECT_THAT(user.column("№пп"), ElementsAre("1", "2"));
    EXPECT_THAT(column(db, prdiss.nnreg, prdiss.table), ElementsAre(1, 1));

    user.clickCell(0, "Выполнено");
    user.clickCell(1, "№пп");
    EXPECT_EQ(user.rowColour(0), Qt::white);
    EXPECT_EQ(user.rowColour(1), green);
    user.choose("Выделение цветом", "Нет");
    EXPECT_NE(user.rowColour(1), green);
}

TEST_F(ContractChildren, StoreAndOpenTheirFiles)
{
    openCard();
    user.click("Фото Договора");
    user.click("Добавить фото");
    user.chooseFile(outsideFile("лист.jpg"));
    EXPECT_EQ(user.current("Файл"), "photo1a1.jpg");
    user.click("Выход");

    user.click("Файлы");
    user.click("Добавить файл");
    user.chooseFile(outsideFile("Смета.xlsx"));
    EXPECT_EQ(user.current("Описание"), "Смета");
    user.click("Открыть");
    user.click("Вставить файл");
    user.chooseFile(outsideFile("Договор.docx"));
    // Only "Открыть" launches anything, and it gets the stored copy, not the file chosen outside.
    // The inserted file goes elsewhere: its name into the contract, its content into
    // Folder::photos.
    EXPECT_THAT(launcher.opened, ElementsAre(FileStore(folder.path(), Folder::doks).existingPathOf("DOK1a1.xlsx")));
    EXPECT_TRUE(FileStore(folder.path(), Folder::photos).has(contract()[preddog::file]));
}

} // namespace
} // namespace tarvel::contracts
