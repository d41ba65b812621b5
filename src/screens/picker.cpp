/*
 * Runs a directory's screen as a dialog and turns the row it closes on into field values for
 * another record. pick, pickSaying and browse all go through open, which builds the list, its
 * frame and its closing button from one Directory. The picking overloads wrap such a choice in a
 * function over a target Selection, which notes the record to fill first, then lets the person
 * choose, then writes. Adding and deleting inside the screen act on the directory's own table, and
 * nothing here undoes them when the screen is closed without a pick.
 */
#include "screens/picker.h"

#include "core/error.h"
#include "data/counterparties.h"
#include "store/kept_writes.h"
#include "store/lock_wait.h"
#include "store/waiting.h"
#include "ui/dialog.h"

#include <QLabel>

namespace tarvel {

namespace {

// Browse gets a plain close button in place of "Ввод", and leaves mayPick and doubleClickPicks
// unused.
enum class Purpose { Pick, Browse };

Frame directoryFrame(RecordList& list, const Directory& directory)
{
    Frame frame{.name = directory.name, .heading = directory.title, .size = {0, 480}};
    if (directory.search)
        frame.filters = searchLine(list, directory.search, directory.allRecords, directory.searchCaptioned);
    // addingButton looks up this action at the click, so a step run by compose may still replace
    // it. With an empty newRow, the row is inserted without first values.
    list.setAdding([&list, newRow = directory.newRow] { list.appendAndType(newRow); });
    list.setRemoving([&list, deletion = directory.deletion] { list.deleteCurrent(deletion); });
    Button& add = list.addingButton(directory.addCaption);
    frame.buttons = {add};
    compose(frame, list, directory.steps, {&add});
    // Added after compose, so that buttons appended by the steps stand between the add button and
    // this one.
    frame.buttons.push_back(list.removingButton(directory.deleteCaption));
    return frame;
}

std::optional<Picked> open(Desk& desk, const Directory& directory, Purpose purpose)
{
    if (!directory.logText.isEmpty())
        desk.log(directory.logText);

    desk.declarations.screen(directory.name, Declarations::shapeOf(directory.rows.table(), directory.columns));
    Dialog dialog(directory.name, directory.title);
    dialog.answersByItsPick(); // the entry picked is named by whoever writes it
    RecordList& list = recordList(desk, directory.rows, directory.access, directory.columns);
    list.setObjectName("directory");
    if (!passesAll(directory.opening))
        list.rows().show(directory.opening);
    bool byDoubleClick = false;
    // Reads the row anew at each call: the row that mayPick agreed to may be gone by the time the
    // result is read after run.
    const auto chosen = [&list] { return pickedIn(list); };
    const auto mayPick = [&] { return !directory.mayPick || directory.mayPick(chosen()); };
    // A double click accepts the dialog without pressing "Ввод", so it asks mayPick itself. The
    // flag is set after consent: a refused double click followed by "Ввод" still gives
    // byDoubleClick = false.
    if (purpose == Purpose::Pick && directory.doubleClickPicks)
        list.setDoubleClick([&] {
            if (!mayPick())
                return;
            byDoubleClick = true;
            dialog.accept();
        });

    const Frame frame = directoryFrame(list, directory);
    Button& wayOut = purpose == Purpose::Pick ? dialog.acceptButton("Ввод", mayPick) : dialog.closeButton();
    if (purpose == Purpose::Pick && directory.pickWrites)
        wayOut.writes();
    putIntoDialog(dialog, list, frame, {wayOut});
    dialog.setEscapeCloses(directory.escapeCloses);
    if (!directory.hasCloseBox)
        dialog.removeCloseBox(wayOut);
    if (!dialog.run())
        return std::nullopt;
    const Row entry = chosen();
    // No entry on an empty list is a valid answer and is returned as a blank row. No entry while
    // rows are shown means that the current one is gone, so it must not pass for a blank pick,
    // which could clear the target's fields.
    if (!entry && !list.rows().isEmpty())
        throw Error("Выбранная запись уже удалена на другом рабочем месте.");
    return Picked{entry, byDoubleClick};
}

} // namespace

Items searchLine(RecordList& list, const Search& search, const Filter& allRecords, bool captioned)
{
    Editor& box = list.searchBox("Поиск", search);
    if (!captioned)
        box.withoutCaption();
    // Runs long after this call returns, so the filter is copied: the default argument is a
    // temporary that a reference would outlive. The list and the box are held by reference and
    // must live as long as the button.
    const auto showAll = [&list, &box, allRecords] {
        // Back in the directory's own order too, after a header has sorted it.
        list.rows().setOrder(list.rows().base().order());
        list.rows().show(allRecords);
        box.setFocus(); // in the grid, the next search would be typed over the first entry
    };
    return {Item(box).stretched(), button("Все записи", showAll)};
}

Directory namesDirectory(const QString& name, const QString& title, const Field<QString>& names, const QString& header)
{
    // Whatever is not named here keeps Directory's defaults, so there is no newRow and a double
    // click picks.
    return {.name = name,
            .title = title,
            .rows = from(names.table()).orderedBy(names),
            .columns = {Column{names, header}.wide(56)},
            .search = anyContains({names})};
}

std::optional<Row> pick(Desk& desk, const Directory& directory)
{
    const std::optional<Picked> picked = open(desk, directory, Purpose::Pick);
    return picked ? std::optional(picked->row) : std::nullopt;
}

std::optional<Picked> pickSaying(Desk& desk, const Directory& directory)
{
    return open(desk, directory, Purpose::Pick);
}

void browse(Desk& desk, const Directory& directory)
{
    open(desk, directory, Purpose::Browse);
}

Pick picking(Desk& desk, Directory directory, std::vector<Fill> fills)
{
    // Checked as the picker is made, not at the first pick, and before the directory is moved away
    // below.
    for (const Fill& fill : fills)
        requireOwnField(directory.rows.table(), *fill.source);
    return picking(desk, std::move(directory), [fills = std::move(fills)](const Row& chosen) {
        Values values;
        for (const Fill& fill : fills)
            values.emplace_back(fill.target, chosen.value(*fill.source));
        return values;
    });
}

Pick picking(Desk& desk, Directory directory, std::function<Values(const Row&)> values)
{
    const auto choose = [&desk, directory = std::move(directory)]() -> std::optional<Row> {
        std::optional<Row> chosen = pick(desk, directory);
        // A closed screen gives nothing. A blank row goes on to be written when blankPickWrites is
        // true; when it is false it becomes nothing too, and the target keeps its values.
        return chosen && (*chosen || directory.blankPickWrites) ? chosen : std::nullopt;
    };
    return picking(choose, std::move(values));
}

Pick picking(std::function<std::optional<Row>()> choose, std::function<Values(const Row&)> values)
{
    return [choose = std::move(choose), values = std::move(values)](Selection& target) {
        // Taken before the choice, since the target's current row may change while the person is
        // choosing.
        const RowId record = target.currentId();
        if (const std::optional<Row> chosen = choose()) {
            const AskedWrite picked; // what the values read, too, prepares the write
            writePicked(target, record, values(*chosen));
        }
    };
}

Row pickedIn(RecordList& list)
{
    // Where picks are not kept, a busy file's error goes to the caller instead of being answered
    // with the shown row.
    if (!picksAreKept())
        return list.current();
    try {
        const OnlyShowing glance; // the pick's write waits for the file, and tells of it
        return list.current();
    } catch (const Busy&) {
        return list.rows().currentAsShown();
    }
}

Button& addCounterpartyButton(RecordList& list, std::function<std::optional<Row>()> choose,
                              std::function<Values(const Row&)> values)
{
    // Names the chosen entry in the description that addChosenButton passes along with the write.
    const auto named = [](const Row& counterparty) { return counterparty.text(prdspka::namek); };
    return list.addChosenButton("Из справочника", std::move(choose), std::move(values), named).withIcon("people");
}

} // namespace tarvel
