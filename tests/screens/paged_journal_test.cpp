/*
 * Opens a journal of two pages, changes what is in view, closes it and opens it again to see what
 * was remembered. One memory object is passed to every opening, and the state travels between
 * openings through it. The fixture fills both tables with four records under the same numbers, so
 * the text of a row tells which page is shown. Each opening returns a new journal, and the tests
 * take that reference in place of the one they closed.
 */
#include "screens/paged_journal.h"

#include "data/assignments.h"
#include "support/screen_test.h"

#include <QAccessible>
#include <QHeaderView>
#include <QTabBar>

namespace tarvel {
namespace {

// The read-only twin is opened with this object too, which is why it starts on the page where the
// editable journal was left.
const Kept<KeptPages> memory;

struct PagedJournals : ScreenTest {
    using ScreenTest::ScreenTest;

    PagedJournals()
    {
        for (int number = 1; number <= 4; ++number) {
            db.insert(poruch::table, {{poruch::npor, number}, {poruch::sodpor, "Поручение " + digits(number)}});
            db.insert(ish::table, {{ish::npor, number}, {ish::sodpor, "Письмо " + digits(number)}});
        }
    }

    std::vector<Page> pages(bool outgoingAllowed = true) const
    {
        // Both pages share this step. It runs for a page's own frame and list, so each page gets
        // an adding button of its own.
        const FrameSteps withAdding{
            [](Frame& frame, RecordList& list) { frame.buttons.push_back(list.addButton("Добавить", {})); }};
        return {
            {.caption = "Поручения",
             .rows = from(poruch::table).orderedBy(poruch::npor),
             .columns = {Column{poruch::npor, "№"}, Column{poruch::sodpor, "Содержание"}},
             .steps = withAdding},
            {.caption = "Исходящие",
             .rows = from(ish::table).orderedBy(ish::npor),
             .columns = {Column{ish::npor, "№"}, Column{ish::sodpor, "Содержание"}},
             .steps = withAdding,
             .isEnabled = outgoingAllowed},
        };
    }

    PagedJournal& open(bool isReadOnly = false, bool outgoingAllowed = true)
    {
        // Filled in by the step below and dereferenced right after it, so the journal has to be
        // open by the time user.run returns.
        PagedJournal* opened = nullptr;
        user.run([&] {
            opened = &openPagedJournal(desk, {.name = "journal", .heading = "Журнал"}, pages(outgoingAllowed), memory,
                                       isReadOnly);
        });
        return *opened;
    }
};

TEST_F(PagedJournals, ReopenOnThePageRowFilterOrderAndRowHeightLeft)
{
    PagedJournal& first = open();
    first.setCurrentPage(1);
    RecordList& outgoing = first.list(1);
    // Order, filter and current row are all changed from their defaults: records 4, 3 and 2
    // remain, in that order, with 3 current. The reopened page has to show exactly this.
    outgoing.rows().setOrder(Order(ish::npor).reversed());
    outgoing.rows().show(ish::npor > 1);
    outgoing.rows().moveToRow(db.first(rowsWith(ish::npor, 3)).id());
    outgoing.setRowHeight(40);
    user.click("Выход");

    PagedJournal& again = open();
    EXPECT_TRUE(user.sees("Добавить"));
    EXPECT_EQ(again.currentPage(), 1);
    EXPECT_EQ(user.column("Содержание"), QStringList({"Письмо 4", "Письмо 3", "Письмо 2"}));
    EXPECT_EQ(user.current("Содержание"), "Письмо 3");
    EXPECT_EQ(again.list(1).rowHeight(), 40);
    EXPECT_EQ(again.list(0).rows().size(), 4); // the other page keeps its own filter
}

TEST_F(PagedJournals, ARowDraggedHigherMakesEveryRowAsHighForTheRun)
{
    RecordList& incoming = open().list(0);
    incoming.verticalHeader()->resizeSection(1, 70); // what dragging the edge of the second row does
    // RecordList has a rowHeight of its own without arguments, which hides the one of QTableView,
    // so the base class is named to ask for a single row.
    for (int row = 0; row < incoming.model()->rowCount(); ++row)
        EXPECT_EQ(incoming.QTableView::rowHeight(row), 70) << row;
    user.click("Выход");

    EXPECT_EQ(open().list(0).rowHeight(), 70);
}

TEST_F(PagedJournals, APageIsMadeWhenFirstShownAndKeepsItsStateUntilThen)
{
    PagedJournal& first = open();
    first.setCurrentPage(1);
    first.list(1).rows().show(ish::npor > 2);
    first.list(1).setRowHeight(40);
    // Going back to the first page makes the next opening start there, with the second page not
    // yet made.
    first.setCurrentPage(0);
    user.click("Выход");

    // This opening never shows the second page. Closing it must not replace that page's remembered
    // filter and height with defaults, which the third opening checks.
    PagedJournal& unseen = open();
    EXPECT_EQ(unseen.findChildren<RecordList*>().size(), 1); // the page in view only
    user.click("Выход");

    PagedJournal& again = open();
    user.click("Исходящие");
    EXPECT_EQ(user.column("Содержание"), QStringList({"Письмо 3", "Письмо 4"}));
    EXPECT_EQ(again.list(1).rowHeight(), 40);
    EXPECT_EQ(again.findChildren<RecordList*>().size(), 2);
}

TEST_F(PagedJournals, AReadOnlyTwinSharesTheStateAndChangesNothing)
{
    open().setCurrentPage(1);
    user.click("Выход");

    PagedJournal& twin = open(true);
    // The page left in the editable journal is also where the twin opens.
    EXPECT_EQ(twin.currentPage(), 1);
    for (int page : {0, 1})
        EXPECT_FALSE(twin.list(page).rows().access().edit || twin.list(page).rows().access().add);
    EXPECT_FALSE(user.sees("Добавить"));
}

TEST_F(PagedJournals, APageClosedByRightsIsNotShownAndAGoneRowIsPassedOver)
{
    PagedJournal& first = open();
    first.setCurrentPage(1);
    first.list(1).rows().moveToRow(db.first(rowsWith(ish::npor, 2)).id());
    user.click("Выход");
    // The remembered current row disappears while the journal is closed. The next opening then
    // falls back to the first row, number 1.
    db.remove(ish::table, db.first(rowsWith(ish::npor, 2)).id());

    EXPECT_EQ(open().currentPage(), 1);
    EXPECT_EQ(user.current("Содержание"), "Письмо 1");
    user.click("Выход");

    PagedJournal& closed = open(false, false);
    // The remembered page is the second, now disabled, so the journal opens on the first. A direct
    // call to switch pages has no effect either.
    EXPECT_EQ(closed.currentPage(), 0);
    closed.setCurrentPage(1);
    EXPECT_EQ(closed.currentPage(), 0);

    auto& tabs = *closed.findChild<QTabBar*>();
    const QImage drawn = tabs.grab().toImage();
    // Finds the lowest lightness, from 0 to 255, inside a tab's rectangle, which is normally the
    // strokes of its caption. If the open tab gives 20, the closed one has to give more than 60.
    const auto darkest = [&](int page) {
        int least = 255;
        const QRect tab = tabs.tabRect(page);
        for (int y = tab.top(); y <= tab.bottom(); ++y)
            for (int x = tab.left(); x <= tab.right(); ++x)
                least = std::min(least, QColor(drawn.pixel(x, y)).lightness());
        return least;
    };
    EXPECT_GT(darkest(1), darkest(0) + 40) << "the closed page's caption is drawn paler";
    // The disabled state is also read from the accessibility interface, so it is reported to
    // assistive programs and not just drawn.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(&tabs);
    for (int page : {0, 1}) {
        const QAccessibleInterface* tab = bar->child(page);
        EXPECT_EQ(tab->state().disabled, page == 1) << tab->text(QAccessible::Name).toStdString();
    }
}

} // namespace
} // namespace tarvel
