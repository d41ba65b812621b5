/*
 * Drives a journal's search panel and year box as a person would and checks which records stay
 * listed. The fixture stores three records; a test opens a journal over them, acts through the
 * user driver, then compares the record numbers on screen with the expected string. The panel
 * either filters while text is typed or waits for Enter or its button, and tests run one kind or
 * both. Choosing a filter replaces the one before it, which several expectations depend on.
 */
#include "data/assignments.h"
#include "screens/journal.h"
#include "screens/period.h"
#include "screens/search.h"
#include "support/screen_test.h"

namespace tarvel {
namespace {

using namespace poruch;

class SearchPanels : public ScreenTest {
protected:
    // The records differ so that each search gives a telling answer: the text «склад» finds 1 and
    // 2, the control mark 1, the source «Дирекция» 1 and 3. Record 3 has no date, so no date range
    // or year tried here lists it.
    SearchPanels()
    {
        db.insert(istporu::table, {{istporu::nist, "1"}, {istporu::istoch, "Дирекция"}});
        add(1, "склад", {2024, 5, 1}, "Дирекция", true);
        add(2, "Склад у реки", {2025, 3, 1}, "Совет", false);
        add(3, "офис", {}, "Дирекция", false);
    }
    void add(int number, const QString& text, Date date, const QString& source, bool control)
    {
        db.insert(table, {{npor, number}, {poruch::sodpor, text}, {dpor, date}, {istpor, source}, {kontr, control}});
    }
    std::vector<SearchMode> modes()
    {
        const auto sources =
            std::make_shared<RowChoice>(db, "Источник", from(istporu::table), std::vector<FieldRef>{istporu::istoch});
        return {{"Содержанию", poruch::sodpor},
                {"На контроле", kontr},
                SearchMode::dates("Дате", desk, {dpor}),
                SearchMode::numbers("Номеру", npor, "Интервал номеров"),
                SearchMode::choosing("Источнику", sources,
                                     [](const Row& source) { return sameName(istpor, source.text(istporu::istoch)); })};
    }
    /// A journal with a year box and the panel, searching live or on Enter.
    void open(bool live)
    {
        user.run([this, live] {
            RecordList& list =
                recordList(desk, from(table).orderedBy(npor), {}, {{npor, "Номер"}, {poruch::sodpor, "Текст"}});
            const Item panel = live ? (new SearchPanel(list, modes(), "Содержанию", {.live = true}))->item()
                                    : searchPanel(list, modes(), "Содержанию");
            openJournal(list, {.filters = {list.yearBox(dpor, 2020), panel, list.allRecordsButton()}});
        });
    }
    // The journal is ordered by number, so the joined string can be compared exactly; an empty
    // string means that no record is listed.
    QString shown() { return user.column("Номер").join(u' '); }
    bool inForce(const QString& caption) { return user.widget(caption).property("inForce").toBool(); }
    /// Chooses a range mode and answers its dialog.
    void range(const QString& mode, const QString& from, const QString& to, const QString& answer)
    {
        user.choose("Поиск по", mode);
        user.fill("с", from);
        user.fill("по", to);
        user.click(answer);
    }
};

TEST_F(SearchPanels, ALivePanelFiltersAsTheUserTypesAndAtOnceOnAChoiceWithoutText)
{
    open(true);
    // Capitals typed here still find «склад» and «Склад у реки»: case is ignored.
    user.type("Текст для поиска", "СКЛАД");
    EXPECT_EQ(shown(), "1 2");
    user.type("Текст для поиска", "");
    EXPECT_EQ(shown(), "");

    user.choose("Поиск по", "На контроле");
    EXPECT_EQ(shown(), "1");
    EXPECT_FALSE(user.sees("Текст для поиска"));
    user.choose("Поиск по", "Источнику");
    EXPECT_EQ(shown(), "1") << "a list of rows finds nothing until a row is picked";
    user.choose("Источник", "Дирекция");
    EXPECT_EQ(shown(), "1 3");

    // Another text mode takes over at the next keystroke, not at the choice.
    user.choose("Поиск по", "Содержанию");
    EXPECT_EQ(shown(), "1 3");
    user.type("Текст для поиска", "офис");
    EXPECT_EQ(shown(), "3");
}

TEST_F(SearchPanels, APanelOnEnterSearchesByTheModeChosen)
{
    open(false);
    user.type("Текст для поиска", "склад");
    EXPECT_EQ(shown(), "1 2 3");
    user.press(Qt::Key_Return);
    EXPECT_EQ(shown(), "1 2");
    // Even a mode without text waits for the button in this panel, so the earlier result stays.
    user.choose("Поиск по", "На контроле");
    EXPECT_EQ(shown(), "1 2");
    user.click("Найти");
    EXPECT_EQ(shown(), "1");
}

TEST_F(SearchPanels, ARangeAppliesWhenConfirmedAndACancelledOneChangesNothing)
{
    for (const bool live : {true, false}) {
        open(live);
        range("Дате", "01.01.2025", "", "Ввод");
        EXPECT_EQ(shown(), "2") << live;
        // The range 1 to 3 would list every record, so a cancelled range that was applied would
        // show.
        range("Номеру", "1", "3", "Отмена");
        EXPECT_EQ(shown(), "2") << live;
        EXPECT_EQ(user.text("Поиск по"), "Дате") << live;
        // Record 1 lies outside the earlier date range; its return proves that the new range
        // replaces that one rather than narrowing it.
        range("Номеру", "1", "2", "Ввод");
        EXPECT_EQ(shown(), "1 2") << live;
        user.run([this] { desk.workspace.closeAll(); });
    }
}

TEST_F(SearchPanels, TheYearBoxFiltersOnEachStepAndEachYearOnceTyped)
{
    open(false);
    EXPECT_EQ(shown(), "1 2 3");
    user.type("Год", "2024");
    EXPECT_EQ(shown(), "1 2 3") << "chosen before the typing ends";
    user.press(Qt::Key_Return);
    EXPECT_EQ(shown(), "1");
    user.type("Год", "2024");
    // A step from 2024 to 2025 filters at once, without Enter.
    user.press(Qt::Key_Up);
    EXPECT_EQ(shown(), "2");
    user.fill("Год", "20");
    EXPECT_EQ(shown(), "1 2") << "the years that begin with the digits typed";
    user.fill("Год", "0");
    EXPECT_EQ(shown(), "");
}

TEST_F(SearchPanels, TheBoxesOfAReplacedFilterAreShownNotInForce)
{
    open(true);
    EXPECT_FALSE(inForce("Год"));
    EXPECT_FALSE(inForce("Текст для поиска"));
    user.fill("Год", "2025");
    EXPECT_TRUE(inForce("Год"));
    EXPECT_FALSE(inForce("Поиск по"));

    user.type("Текст для поиска", "склад");
    EXPECT_TRUE(inForce("Текст для поиска"));
    EXPECT_TRUE(inForce("Поиск по"));
    EXPECT_FALSE(inForce("Год"));

    user.click("Все записи");
    EXPECT_FALSE(inForce("Текст для поиска"));
    EXPECT_EQ(user.text("Текст для поиска"), "склад") << "the boxes keep what they show";
}

TEST_F(SearchPanels, ThePanelKeepsItsWidthWhenTheModeChanges)
{
    open(true);
    // The button stands after the panel in the filter row, so any change in the panel's width
    // would move it.
    const auto place = [&] { return user.widget("Все записи").mapTo(window.get(), QPoint()); };
    const QPoint before = place();
    // Starts with a mode other than the opening one, so that each choice is a real change.
    for (const QString mode : {"На контроле", "Источнику", "Содержанию"}) {
        user.choose("Поиск по", mode);
        EXPECT_EQ(place(), before) << mode.toStdString();
    }
}

} // namespace
} // namespace tarvel
