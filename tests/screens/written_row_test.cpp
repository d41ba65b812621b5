#include "data/assignments.h"
#include "support/screen_test.h"
#include "ui/grid.h"

#include <QPaintEvent>

// A write of one row, as leaving a card's box makes, shows that row anew and leaves the rest as they were read: a
// grid behind the card repaints that row alone, and the block of rows around it is not read again.

namespace tarvel {
namespace {

struct WrittenRow : ScreenTest {
    WrittenRow()
    {
        db.transaction([&] {
            for (int number = 1; number <= 300; ++number)
                db.insert(poruch::table, {{poruch::npor, number}, {poruch::sodpor, "было"}});
        });
        rows->show(everyRow());
        grid.resize(400, 300);
        grid.show();
        QCoreApplication::processEvents();
        grid.viewport()->installEventFilter(&painted);
    }

    struct Painted : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                region += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
        QRegion region;
    } painted;

    QString shown(int row) const { return grid.model()->index(row, 1).data().toString(); }

    std::shared_ptr<Selection> rows = std::make_shared<Selection>(db, from(poruch::table).orderedBy(poruch::npor));
    Grid grid{rows, {Column{poruch::npor, "№"}, Column{poruch::sodpor, "Содержание"}}, desk.marks()};
};

TEST_F(WrittenRow, RepaintsThatRowAloneAndReadsNoOther)
{
    ASSERT_EQ(shown(3), "было");
    Store elsewhere(db.path(), wholeSchema());
    elsewhere.updateAll(from(poruch::table), {{poruch::sodpor, "другая станция"}});

    painted.region = {};
    rows->write(rows->idAt(2), {{poruch::sodpor, "стало"}});
    QCoreApplication::processEvents();
    const QRect row(0, grid.rowViewportPosition(2), grid.viewport()->width(), grid.rowHeight());
    EXPECT_EQ(painted.region, QRegion(row));
    EXPECT_EQ(shown(2), "стало");
    EXPECT_EQ(shown(3), "было") << "the other rows keep what was read until the list is refreshed";

    // A write that may have changed any row shows them all anew.
    painted.region = {};
    db.updateAll(from(poruch::table).where(poruch::npor > 100), {{poruch::nsodp, "1"}});
    QCoreApplication::processEvents();
    EXPECT_EQ(painted.region, QRegion(grid.viewport()->rect()));
    EXPECT_EQ(shown(3), "другая станция");
}

} // namespace
} // namespace tarvel
