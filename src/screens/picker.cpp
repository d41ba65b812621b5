#include "screens/picker.h"

#include "core/error.h"
#include "ui/dialog.h"

#include <QLabel>

namespace tarvel {

namespace {

enum class Purpose { Pick, Browse };

Item searchBar(RecordList& list, const Directory& directory)
{
    if (directory.finder)
        return directory.finder(list);
    if (!directory.search)
        return {};
    Editor& box = list.searchBox("Поиск", directory.search);
    const auto showAll = [&list, &box, all = directory.allRecords] {
        list.rows().show(all);
        box.setFocus(); // in the grid, the next search would be typed over the first entry
    };
    return HBox{Item(box).stretched(), button("Все записи", showAll)};
}

std::optional<Row> open(Desk& desk, const Directory& directory, Purpose purpose)
{
    if (!directory.logText.isEmpty())
        desk.log(directory.logText);

    Dialog dialog(directory.name, directory.title);
    RecordList& list = recordList(desk, directory.rows, directory.access, directory.columns);
    list.setObjectName("directory");
    if (purpose == Purpose::Pick && directory.doubleClickPicks)
        list.setDoubleClick([&] { dialog.accept(); });

    const auto add = [&] {
        directory.add ? directory.add(list) : list.appendAndType(directory.newRow);
        if (directory.afterAdding)
            directory.afterAdding(list);
    };
    const Items buttons = Items{list.addButton(directory.addCaption, add)}
                          + (directory.extras ? directory.extras(list) : Items())
                          + Items{list.deleteButton(directory.deleteCaption, directory.deletion), Stretch{},
                                  purpose == Purpose::Pick ? dialog.acceptButton() : dialog.closeButton()};
    dialog.setContent(VBox{searchBar(list, directory), Item(list).stretched(),
                           directory.note.isEmpty() ? Item() : hint(directory.note)},
                      buttons);
    dialog.setEscapeCloses(directory.escapeCloses);
    if (!directory.hasCloseBox)
        dialog.removeCloseBox();
    dialog.setPreferredSize(0, 480);
    if (!dialog.run())
        return std::nullopt;
    const Row chosen = list.current();
    if (!chosen && !list.rows().isEmpty())
        throw Error("Выбранная запись уже удалена на другом рабочем месте.");
    return chosen;
}

} // namespace

Directory namesDirectory(const QString& name, const QString& title, const Field<QString>& names, const QString& header)
{
    return {.name = name,
            .title = title,
            .rows = from(names.table()).orderedBy(names),
            .columns = {Column{names, header}.wide(56)},
            .search = anyContains({names})};
}

std::optional<Row> pick(Desk& desk, const Directory& directory)
{
    return open(desk, directory, Purpose::Pick);
}

void browse(Desk& desk, const Directory& directory)
{
    open(desk, directory, Purpose::Browse);
}

Pick picking(Desk& desk, Directory directory, std::vector<Fill> fills)
{
    return picking(desk, std::move(directory), [fills = std::move(fills)](const Row& chosen) {
        Values values;
        for (const Fill& fill : fills)
            values.emplace_back(fill.target, chosen.value(*fill.source));
        return values;
    });
}

Pick picking(Desk& desk, Directory directory, std::function<Values(const Row&)> values)
{
    return [&desk, directory = std::move(directory), values = std::move(values)](Selection& target) {
        const RowId record = target.currentId();
        if (const std::optional<Row> chosen = pick(desk, directory))
            target.write(record, values(*chosen));
    };
}

} // namespace tarvel
