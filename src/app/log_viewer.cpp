/*
 * Shows the system event log in a modeless window, with filters above the list and the switch for
 * detailed logging below it. The filters, the printing and the deletion all work on one record
 * list. Clearing the log is a dialog of its own, reached only after the workspace has closed its
 * windows.
 */
#include "app/log_viewer.h"

#include "app/event_log.h"
#include "data/settings.h"
#include "data/users.h"
#include "screens/frame.h"
#include "screens/printing.h"
#include "screens/record_list.h"
#include "store/kept_writes.h"
#include "ui/dialog.h"

#include <QLabel>

namespace tarvel::app {

namespace {

const QString title = "Журнал системных событий";

// Clears by date or entirely. The tick for everything locks the date, which then has no say.
void ochhsys(Desk& desk)
{
    Dialog dialog("ochhsys", "Очистка журнала");
    Editor& before = input("Оставить записи начиная с", desk.today());
    Editor& everything = input("Удалить все записи", false);
    everything.onChange([&] { before.locked(everything.get<bool>()); });
    const auto clear = [&] {
        // A default Date passed to clearEventLog stands for the whole log. An emptied date is
        // therefore refused unless the tick is set; without this check, rubbing out the date would
        // ask for the same thing as ticking the box.
        if (!everything.get<bool>() && before.get<Date>().isEmpty()) {
            notice("Укажите дату");
            return;
        }
        clearEventLog(desk.db, everything.get<bool>() ? Date() : before.get<Date>());
        notice("Журнал очищен");
        dialog.accept();
    };
    dialog.setContent(VBox{Form{{before}, {everything}}, hint("Удалённые записи восстановить нельзя.")},
                      {button("Очистить", clear).writes(), dialog.closeButton("Отмена")});
    dialog.run();
}

/// The search and the view of active users, each of which puts the other away.
Item filterControls(RecordList& list)
{
    Editor& search = list.searchBox("Поиск", eventsMentioning);
    Editor& active = input("Показать активных пользователей", false);
    // The active users are read first: where that read gives up, the list shows them once the file is free.
    const FilterSource by = list.filterShownBy({&active});
    // Typing in the search takes the tick off, and a change of the tick empties the search, so the
    // two never seem to narrow the list together.
    search.onTyping([&active] { active.set(false); });
    active.onChange([&list, &search, &active, by] {
        search.set(QString());
        // Taking the tick off brings back every row rather than the earlier search, whose text has
        // just been emptied.
        if (!active.get<bool>())
            return list.applyFilter(everyRow(), by);
        list.applyFilter([&desk = list.desk()] { return activeEntries(desk.db, desk.today()); }, by);
    });
    Button& all = button("Все записи", [&list, &search, &active] {
        search.set(QString());
        active.set(false);
        list.applyFilter(everyRow());
    });
    return HBox{Item(search).stretched(), all, active};
}

// Shows the stored choice and writes a new one through a single function, used both for the
// immediate write and for one kept while the file is busy.
Editor& detailedLoggingBox(Desk& desk)
{
    // The settings follow the choice as it is written, at once or once a busy file is free.
    const auto write = [&desk](const Value& detailed) {
        // The row is written first, because the reload reads the settings back; in the other order
        // the desk would go on with the old choice.
        desk.db.updateFirst({{&nast::podrosys, detailed}});
        desk.reloadSettings();
    };
    return input("Включить подробный учет системных событий", desk.db.first(nast::table)[nast::podrosys])
        .writtenBy(write)
        .keptWhileBusy([&desk, write](const Value& detailed, const Unwritten& what) {
            // The kept write calls the same function, so the desk's settings are reloaded after a
            // late write too. The Store it is handed goes unused, as write already holds the desk.
            keepChosen(desk.db, &nast::podrosys, [write, detailed](Store&) { write(detailed); }, what);
        });
}

} // namespace

void syssob(Desk& desk)
{
    // Comes before the log call, so that asking for a window already open only raises it and
    // records no second visit.
    if (raiseIfOpen("syssob"))
        return;
    desk.log("журнал системных событий");
    RecordList& list = recordList(desk, from(syslog::table).orderedBy(syslog::dtime), {.add = false, .edit = false},
                                  {Column{syslog::dtime, "Дата-время"}, Column{syslog::usr, "Пользователь"}.wide(18),
                                   Column{syslog::inout, "Событие"}.wide(44).multiline()});
    // Columns and query are taken from the list when printing is asked for, not when the window is
    // built.
    const auto print = [&desk, &list](Destination destination) {
        printList(
            desk,
            {.name = "syslog", .title = title, .columns = list.columns(), .orientation = paper::Orientation::Portrait},
            list.rows().query(), destination);
    };
    const auto clear = [&desk] {
        // closeAll() may fail, when a window will not close; the clearing dialog then does not
        // appear.
        if (desk.workspace.closeAll())
            ochhsys(desk);
    };

    auto* dialog = new Dialog("syssob", title);
    putIntoDialog(*dialog, list,
                  {.above = {filterControls(list)},
                   .below = {detailedLoggingBox(desk)},
                   .buttons = {list.deleteButton("Удалить запись", {.goesBack = true}),
                               button("Очистить журнал", clear), printControls("Печать", print)},
                   .size = {900, 600}},
                  {dialog->closeButton()});
    dialog->setMaximisable(false);
    dialog->showModeless();
}

} // namespace tarvel::app
