#include "data/assignments.h"
#include "screens/paged_journal.h"
#include "store/connection.h"
#include "support/screen_test.h"
#include "ui/messages.h"

#include <QTableView>

// What a grid shows while another workstation holds the file: a paint opens no window, neither a wait nor a box, and
// leaves blank what it could not read.

namespace tarvel {
namespace {

using namespace std::chrono_literals;

const Kept<KeptPages> memory;

struct BusyPaint : ScreenTest {
    BusyPaint()
    {
        db.transaction([&] {
            for (int number = 1; number <= 300; ++number) // many more than are read at once
                db.insert(poruch::table, {{poruch::npor, number}});
        });
        db.waits().setLockWait(30ms);
        db.waits().show(0ms, waitForLock, 0ms);
    }

    void open()
    {
        const Page page{
            .caption = "Поручения",
            .rows = from(poruch::table).orderedBy(poruch::npor),
            .columns = {Column{poruch::npor, "№"}},
            // Coloured by what the row holds, as the contracts are.
            .steps = {[](Frame&, RecordList& list) {
                list.setHighlight([](const Row& row) { return row[poruch::npor] % 2 ? QColor(Qt::yellow) : QColor(); });
            }},
        };
        user.run([&] { openPagedJournal(desk, {.name = "journal", .heading = "Журнал"}, {page}, memory); });
    }

    /// How many waits for the file `steps` show.
    static int waitsShownWhile(const Action& steps)
    {
        struct Watch : QObject {
            Watch() { qApp->installEventFilter(this); }
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                shown += event->type() == QEvent::Show && watched->objectName() == "lockwait";
                return false;
            }
            int shown = 0;
        } watch;
        steps();
        return watch.shown;
    }

    Connection holder{db.path(), Connection::Mode::Existing, 0ms};
};

TEST_F(BusyPaint, RowsNeverShownAreBlankWithoutAWordWhileTheFileStaysBusyAndAreReadOnceItIsFree)
{
    open();
    holder.run({"BEGIN EXCLUSIVE"});
    EXPECT_EQ(waitsShownWhile([&] { user.column("№"); }), 0);
    user.run([] {}); // no box
    EXPECT_EQ(waitsShownWhile([&] {
                  user.column("№");
                  for (QTableView* grid : user.screen().findChildren<QTableView*>()) {
                      grid->scrollToBottom();
                      grid->viewport()->grab();
                  }
              }),
              0);
    user.run([] {});
    for (QTableView* grid : user.screen().findChildren<QTableView*>()) {
        const QImage painted = grid->viewport()->grab().toImage();
        const QRect unread = grid->visualRect(grid->model()->index(grid->rowAt(painted.height() / 2), 0));
        EXPECT_NE(painted.pixelColor(unread.left() + 2, unread.center().y()), QColor(Qt::black))
            << "a row that could not be read is painted blank";
    }
    holder.run({"ROLLBACK"});

    const QStringList numbers = user.column("№");
    ASSERT_EQ(numbers.size(), 300);
    EXPECT_EQ(numbers.back(), "300");
    EXPECT_EQ(numbers.count(""), 0);
}

} // namespace
} // namespace tarvel
