#include "data/assignments.h"
#include "support/screen_test.h"
#include "ui/grid.h"

#include <QScrollBar>

// Rows that come into a grid on the screen bring its scroll bar with them: a bar shown a turn of the event loop later
// narrows the viewport, and every row in sight is painted again.

namespace tarvel {
namespace {

struct ScrollBars : ScreenTest {
    ScrollBars()
    {
        db.transaction([&] {
            for (int number = 1; number <= 300; ++number) // many more than a screenful
                db.insert(poruch::table, {{poruch::npor, number}});
        });
        rows->show(noRow());
        grid.resize(400, 300);
        grid.show();
        QCoreApplication::processEvents();
    }

    std::shared_ptr<Selection> rows = std::make_shared<Selection>(db, from(poruch::table));
    Grid grid{rows, {Column{poruch::npor, "№"}}, desk.marks()};
};

TEST_F(ScrollBars, ComeAndGoWithTheRowsBeforeTheNextTurn)
{
    const struct {
        Filter filter;
        bool barShown;
    } changes[] = {{everyRow(), true}, {noRow(), false}, {poruch::npor <= 3, false}, {poruch::npor > 3, true}};
    for (const auto& [filter, barShown] : changes) {
        rows->show(filter);
        EXPECT_EQ(grid.verticalScrollBar()->isVisible(), barShown) << rows->size() << " rows";
        QCoreApplication::processEvents();
        EXPECT_EQ(grid.verticalScrollBar()->isVisible(), barShown) << rows->size() << " rows, a turn later";
    }
}

} // namespace
} // namespace tarvel
