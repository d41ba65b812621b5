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

    RecordList& open()
    {
        const Page page{
            .caption = "Поручения",
            .rows = from(poruch::table),
            .columns = {Column{poruch::npor, "№"}.sortedBy(poruch::npor),
                        Column{poruch::sodpor, "Содержание"}.sortedBy(poruch::sodpor),
                        Column{poruch::kontr, "Контроль"}},
            .steps = {[](Frame&, RecordList& list) { list.sortOnRightClick(); }},
        };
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

} // namespace
} // namespace tarvel
