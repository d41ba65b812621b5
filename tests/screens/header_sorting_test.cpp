#include "data/assignments.h"
#include "screens/paged_journal.h"
#include "support/screen_test.h"

namespace tarvel {
namespace {

const Kept<KeptPages> memory;

struct HeaderSorting : ScreenTest {
    HeaderSorting()
    {
        // Entered in an order of their own, so that no header's order is the order of entry.
        for (const auto& [number, content] : {std::pair{2, "Б"}, {3, "А"}, {1, "В"}})
            db.insert(poruch::table, {{poruch::npor, number}, {poruch::sodpor, content}});
    }

    /// Sorting at a right click, unless it is to sort at a left one.
    RecordList& open(const Query& rows = from(poruch::table), bool onRightClick = true)
    {
        Page page{
            .caption = "Поручения",
            .rows = rows,
            .columns = {Column{poruch::npor, "№"}.sortedBy(poruch::npor),
                        Column{poruch::sodpor, "Содержание"}.sortedBy(poruch::sodpor),
                        Column{poruch::kontr, "Контроль"}},
        };
        if (onRightClick)
            page.steps = {[](Frame&, RecordList& list) { list.sortOnRightClick(); }};
        PagedJournal* journal = nullptr;
        user.run([&] { journal = &openPagedJournal(desk, {.name = "journal", .heading = "Журнал"}, {page}, memory); });
        return journal->list(0);
    }

    QStringList marks() const { return {user.sortMark("№"), user.sortMark("Содержание"), user.sortMark("Контроль")}; }
};

TEST_F(HeaderSorting, EachRightClickSortsTheOtherWayRoundAndTheSameRowStaysCurrent)
{
    open();
    user.clickCell(0, "Содержание"); // "Б"
    const struct {
        bool right;
        QString header;
        QStringList contents;
        QStringList marks;
    } clicks[] = {
        {false, "Содержание", {"Б", "А", "В"}, {"", "", ""}}, // a left click sorts nothing
        {true, "Содержание", {"А", "Б", "В"}, {"", "ascending", ""}},
        {true, "Содержание", {"В", "Б", "А"}, {"", "descending", ""}},
        {true, "Содержание", {"А", "Б", "В"}, {"", "ascending", ""}},
        {true, "Контроль", {"А", "Б", "В"}, {"", "ascending", ""}}, // a column without an order
        {true, "Содержание", {"В", "Б", "А"}, {"", "descending", ""}},
        {true, "№", {"В", "Б", "А"}, {"ascending", "", ""}}, // another header starts ascending
        {true, "№", {"А", "Б", "В"}, {"descending", "", ""}},
    };
    for (const auto& [right, header, contents, expected] : clicks) {
        right ? user.rightClickHeader(header) : user.clickHeader(header);
        EXPECT_EQ(user.column("Содержание"), contents) << header.toStdString();
        EXPECT_EQ(marks(), expected) << header.toStdString();
        EXPECT_EQ(user.current("Содержание"), "Б");
    }
}

TEST_F(HeaderSorting, AJournalOpenedAgainShowsTheOrderThatItKept)
{
    open();
    user.rightClickHeader("Содержание");
    user.rightClickHeader("Содержание");
    user.click("Выход");

    open();
    EXPECT_EQ(user.column("Содержание"), QStringList({"В", "Б", "А"}));
    EXPECT_EQ(marks(), QStringList({"", "descending", ""}));
}

TEST_F(HeaderSorting, AnEmptyViewIsSortedWithNoCurrentRow)
{
    RecordList& list = open();
    user.run([&] { list.rows().show(noRow()); });
    user.rightClickHeader("№");
    EXPECT_EQ(list.rows().currentIndex(), -1);
    EXPECT_EQ(marks(), QStringList({"ascending", "", ""}));
    user.run([&] { list.rows().showAll(); });
    EXPECT_EQ(user.column("Содержание"), QStringList({"В", "Б", "А"}));
}

TEST_F(HeaderSorting, TheHeaderOfTheOrderThatAJournalOpensInIsMarkedFromTheStart)
{
    const struct {
        Order order;
        bool onRightClick;
        QStringList marks;
    } cases[] = {
        {Order(poruch::npor), false, {"ascending", "", ""}},
        {Order(poruch::sodpor), false, {"", "ascending", ""}},
        {Order(), false, {"", "", ""}}, // the order of entry is no column's
        {Order(poruch::npor).reversed(), false, {"", "", ""}}, // a left click would turn it round
        {Order(poruch::npor).reversed(), true, {"descending", "", ""}},
    };
    for (const auto& [order, onRightClick, expected] : cases) {
        open(from(poruch::table).orderedBy(order), onRightClick);
        EXPECT_EQ(marks(), expected) << order.sql(poruch::table).text.toStdString();
        user.click("Выход");
        desk.kept(memory) = {}; // the next case opens on its own order, not on the one kept
    }
}

TEST_F(HeaderSorting, TheMarkFollowsAnOrderThatTheProgramSets)
{
    RecordList& list = open(from(poruch::table).orderedBy(poruch::npor), false);
    const auto setOrder = [&](const Order& order) { user.run([&] { list.rows().setOrder(order); }); };
    user.clickHeader("Содержание");
    EXPECT_EQ(marks(), QStringList({"", "ascending", ""}));
    user.clickHeader("Контроль"); // a column without an order leaves the rows and their mark
    EXPECT_EQ(marks(), QStringList({"", "ascending", ""}));
    setOrder(poruch::npor); // as a journal's own list does
    EXPECT_EQ(marks(), QStringList({"ascending", "", ""}));
    EXPECT_EQ(user.column("Содержание"), QStringList({"В", "Б", "А"}));
    setOrder({});
    EXPECT_EQ(marks(), QStringList({"", "", ""}));
    // Where the rows stand as they stood, only the mark tells of the other order.
    user.run([&] { list.rows().show(poruch::npor == 1); });
    setOrder(poruch::sodpor);
    EXPECT_EQ(marks(), QStringList({"", "ascending", ""}));
}

} // namespace
} // namespace tarvel
