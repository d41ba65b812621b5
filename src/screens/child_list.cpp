/*
 * Builds a grid dialog from a ChildList and shows it modally or modelessly. Both ways go through
 * `fill`, which logs and registers the screen, makes the list with its adding and deleting
 * actions, and lays it out in a frame. `ownedBy` puts one key into both the query and the new
 * rows' values, and the check after an insertion relies on that agreement.
 */
#include "screens/child_list.h"

#include "data/hr.h"
#include "screens/day_counts.h"
#include "ui/dialog.h"

#include <stdexcept>

namespace tarvel {

namespace {

Action adding(RecordList& list, const ChildList& declared)
{
    // The action runs after `fill` has returned, and a modeless list can outlive its declaration,
    // so the parts of `declared` are copied; only the list is held by reference.
    return [&list, owner = declared.owner, newRow = declared.newRow, number = declared.number] {
        list.appendAndType([&] {
            Values values = (newRow ? newRow() : Values()) + owner; // the owner's key wins
            // Numbering follows the list's base query, not the whole table: if the last of the
            // owner's rows has 4, the new one gets 5.
            if (number)
                values.emplace_back(*number, list.desk().db.last(list.rows().base())[*number] + 1);
            return values;
        });
        // Looks the new row up by id within the base query. If `rows` selects owner 7 but `owner`
        // gave the row 8, nothing is found and the declaration is refused.
        if (!list.desk().db.first(list.rows().base().withId(list.rows().currentId())))
            throw std::logic_error("a new row of " + list.rows().table().name().toStdString()
                                   + " does not belong to the list's owner");
    };
}

bool mayChange(const Access& access)
{
    return access.add || access.edit || access.remove;
}

/// Whose rows a list shows, as in "nn = 7".
QString ownerOf(const ChildList& declared)
{
    QStringList keys;
    for (const auto& [field, value] : declared.owner)
        keys += field->name() + " = " + shownText(field->kind(), value);
    return keys.join(", ");
}

void fill(Dialog& dialog, Desk& desk, const ChildList& declared)
{
    if (!declared.logText.isEmpty())
        desk.log(declared.logText);

    desk.declarations.screen(declared.name, Declarations::shapeOf(declared.rows.table(), declared.columns));
    RecordList& list = recordList(desk, declared.rows, declared.access, countingDays(declared.columns));
    list.setHighlight(declared.highlight);
    list.setAdding(adding(list, declared));
    list.setRemoving([&list, deletion = declared.deletion] { list.deleteCurrent(deletion); });
    Button& add = list.addingButton(declared.addCaption);
    Button& remove = list.removingButton(declared.deleteCaption);
    Frame frame{.name = declared.name,
                .heading = declared.title,
                .buttons = {add, remove},
                .size = declared.size,
                .isMaximised = declared.isMaximised,
                .isMaximisable = declared.isMaximisable};
    compose(frame, list, declared.steps, {&add, &remove});
    putIntoDialog(dialog, list, frame, {dialog.closeButton(declared.exitCaption)});
    if (declared.afterEditing && mayChange(declared.access)) {
        // Closed as it opened, the list only works out anew what its rows bring about, and tells nothing it cannot.
        auto changed = std::make_shared<bool>(false);
        const Table* table = &declared.rows.table();
        // Tables are compared by address, and a write to this one counts whether or not it came
        // through the list. The flag is shared because both handlers outlive this function.
        QObject::connect(&desk.db, &Store::written, &dialog,
                         [changed, table](const Table* written) { *changed = *changed || written == table; });
        QObject::connect(&dialog, &QDialog::finished, &dialog, [changed, then = declared.afterEditing] {
            // Declared outside the `if` so that, when nothing was written, the guard still exists
            // while `then` runs.
            std::optional<LeftAsItStood> untouched;
            if (!*changed)
                untouched.emplace();
            attempt(then);
        });
    }
    list.setFocus();
}

} // namespace

ChildList ownedBy(const Field<int>& key, int owner, const Access& access, const Field<int>* number)
{
    return {.rows = rowsWith(key, owner), .access = access, .owner = {{key, owner}}, .number = number};
}

ChildList ownedBy(const DetailRow& detail, int employee, const Access& access)
{
    return ownedBy(detail.nn, employee, access, &detail.nn1);
}

FrameStep afterWriting(std::function<void(const RecordList&)> then)
{
    return [then = std::move(then)](Frame&, RecordList& list) {
        const Table* table = &list.rows().table();
        QObject::connect(&list.desk().db, &Store::written, &list, [&list, table, then](const Table* written) {
            if (written == table)
                attempt([&] { then(list); });
        });
    };
}

void showChildList(Desk& desk, const ChildList& declaration)
{
    Dialog dialog(declaration.name, declaration.title);
    fill(dialog, desk, declaration);
    dialog.run();
}

void openChildList(Desk& desk, const ChildList& declaration)
{
    // A second press of the button that opened it finds it, wherever the window manager left it.
    const QString owner = ownerOf(declaration);
    // Name and owner together identify an open list, so the same screen can be open for two owners
    // at once.
    if (raiseIfOpen(declaration.name, owner))
        return;
    auto dialog = std::make_unique<Dialog>(declaration.name, declaration.title);
    dialog->setSubject(owner);
    fill(*dialog, desk, declaration);
    // Ownership is given up only here, so if `fill` throws, the dialog is still destroyed.
    dialog.release()->showModeless();
}

} // namespace tarvel
