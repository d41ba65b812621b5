/*
 * Turns a list and its frame into a screen of the main window. `openJournal` first declares the
 * screen and its query to the desk, then builds the `Journal` and hands it to the workspace.
 * `setUp` does the building, also for a subclass that makes its centre first.
 */
#include "screens/journal.h"

#include <QLabel>
#include <QLayout>

namespace tarvel {

void Journal::setUp(QWidget& centre, const Frame& frame, Kind kind)
{
    setObjectName(frame.name);
    setWindowTitle(frame.hint.isEmpty() ? frame.heading : frame.heading + " - " + frame.hint);
    const bool isWindow = kind == Kind::Window;
    // Setting the layout makes the journal the parent of the widgets in it. A page gets an empty
    // item in place of the title bar, and so has neither heading nor exit button.
    setLayout(frameBody(centre, frame, isWindow ? titleBar(frame) : Item()).layout());
    if (isWindow)
        layout()->setContentsMargins(14, 10, 14, 8);
    // Focus given to the journal goes on to its centre.
    setFocusProxy(&centre);
}

Item Journal::titleBar(const Frame& frame)
{
    QLabel& advice = hint(frame.hint);
    advice.setWordWrap(false); // on a small screen it goes under the heading
    return HBox{Flow({heading(frame.heading), advice}, 12).stretched(),
                button("Выход", [this] { close(); }).withIcon("box-arrow-right").cancelling()};
}

Journal& openJournal(RecordList& list, const Frame& frame)
{
    return openJournal(list, frame, list);
}

Journal& openJournal(RecordList& list, const Frame& frame, const Item& centre)
{
    Desk& desk = list.desk();
    const Selection& rows = list.rows();
    desk.declarations.screen(frame.name, Declarations::shapeOf(rows.table(), list.columns()));
    desk.declarations.journal(frame.name, rows.base().orderedBy(rows.order()), list.columns());
    QWidget* widget = centre.toWidget();
    // The workspace is its parent and so its owner; callers get a reference and must not delete
    // it.
    auto* journal = new Journal(*widget, frame, Journal::Kind::Window, &desk.workspace);
    desk.workspace.open(journal, frame.extent.value_or(desk.journalExtent()));
    return *journal;
}

Item directoryLegend(const Desk& desk, const QString& meaning)
{
    return legend(desk.marks().directory, meaning);
}

} // namespace tarvel
