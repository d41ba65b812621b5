/*
 * Tests the picker predska under the screen name predska1: its two searches, adding, deleting and
 * the rights that show or hide those buttons. Each test runs the picker through open and reads the
 * choice from chosen after the picker has closed.
 */
#include "counterparties/fixture.h"

namespace tarvel::counterparties {
namespace {

using namespace prdspka;

const QString shownName = "Наименование Контрагента";

class OfferPicker : public CounterpartyScreens {
protected:
    // Hides the fixture's open with a number and a button, which would go through the journal.
    void open()
    {
        user.run([this] { chosen = predska(desk, "predska1"); });
    }

    // Written when the picker closes, and left empty by a closing without a choice.
    std::optional<Row> chosen;
};

TEST_F(OfferPicker, FindsByTheBeginningsOfNameAndNumberAsTheyAreWritten)
{
    add({"ООО Ромашка"}); // no ИНН
    open();
    EXPECT_EQ(user.screenName(), "predska1");
    const struct {
        int box; // 0 the name, 1 the ИНН
        QString text;
        QStringList found;
    } cases[] = {
        {0, "ООО", {"ООО Вектор", "ООО Ромашка"}},
        {0, "ооо", {}}, // letter case counts
        {0, " Орлова Анна Петровна ", {"Орлова Анна"}}, // the name is a beginning of the text
        {1, "6901", {"Орлова Анна", "ИП Юдин"}},
        {1, "", {"ООО Вектор", "Орлова Анна", "ИП Юдин"}}, // never one without a number
    };
    for (const auto& [box, text, found] : cases) {
        user.type(box == 0 ? "Кратк. наим." : "ИНН", text);
        // The number of the box is also the index of its button, as each of the two boxes has its
        // own "Найти".
        user.click("Найти", box);
        EXPECT_EQ(user.column(shownName), found) << text.toStdString();
    }
    user.click("Все записи");
    // All four rows are back, with "ООО Ромашка", which no search by number finds.
    EXPECT_EQ(user.column(shownName).size(), 4);
    user.doubleClickCell(1, "ИНН");
    EXPECT_EQ(user.screenName(), "predska1") << "a double click on the number picks nothing";
    user.doubleClickCell(1, "Статус контрагента");
    EXPECT_EQ(chosen.value()[nn], stored(2)[nn]);
}

TEST_F(OfferPicker, AddingGivenUpLeavesNoRowAndSpendsTheNumber)
{
    open();
    user.click("Добавить КА");
    user.closeWindow();
    EXPECT_EQ(user.screenName(), "predska1");
    EXPECT_EQ(db.count(table), 3);

    user.click("Добавить КА");
    user.type("Наименование Контрагента", "АО Заря");
    user.click("Ввод");
    EXPECT_EQ(user.screenName(), "kartkax");
    user.click("В журнал");
    user.click("Ввод");
    // Numbers 1 to 3 are the fixture's and 4 went with the closed window, so this one is 5.
    EXPECT_EQ(chosen.value()[nn], 5) << "the number after the lost one";
    EXPECT_EQ(chosen.value()[namek], "АО Заря");
}

TEST_F(OfferPicker, AddsAndDeletesAsTheCounterpartiesRightsAllow)
{
    // Deleting is withheld by noEditing as well as by noDeleting, while adding depends on noAdding
    // alone once the section is open.
    const struct {
        SectionRights rights;
        bool adds;
        bool deletes;
    } cases[] = {
        {{.open = true}, true, true},
        {{.open = true, .noAdding = true}, false, true},
        {{.open = true, .noDeleting = true}, true, false},
        {{.open = true, .noEditing = true}, true, false},
        {{.open = false}, false, false},
    };
    for (int each = 0; const auto& [rights, adds, deletes] : cases) {
        SCOPED_TRACE(each++);
        desk.rights.counterparties = rights;
        open();
        EXPECT_EQ(user.sees("Добавить КА"), adds);
        EXPECT_EQ(user.sees("Удалить КА"), deletes);
        user.closeWindow();
        EXPECT_FALSE(chosen);
    }
}

TEST_F(OfferPicker, DeletingAsksAndMovesOnWhateverTheAnswer)
{
    desk.rights.counterparties = {.open = true};
    open();
    user.click("Удалить КА");
    user.answer("Удалить эту запись?", "Нет");
    EXPECT_EQ(db.count(table), 3);
    // The refused deletion still moved the cursor from row 0 to row 1, so the next click asks
    // about another counterparty.
    EXPECT_EQ(user.current(shownName), user.column(shownName).at(1));
    user.click("Удалить КА");
    user.answer("Удалить эту запись?", "Да");
    EXPECT_EQ(db.count(table), 2);
    // Just the confirmed deletion is logged, not the one answered with "Нет".
    EXPECT_EQ(eventLog().filter("удаление контрагента ").size(), 1);
}

} // namespace
} // namespace tarvel::counterparties
