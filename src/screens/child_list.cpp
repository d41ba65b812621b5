#include "screens/child_list.h"

#include "ui/dialog.h"

namespace tarvel {

namespace {

Action adding(RecordList& list, const ChildList& declared)
{
    return [&list, newRow = declared.newRow, number = declared.number] {
        list.appendAndType([&] {
            Values values = newRow ? newRow() : Values();
            if (number)
                values.emplace_back(*number, list.desk().db.last(list.rows().base())[*number] + 1);
            return values;
        });
    };
}

Items controls(RecordList& list, const ChildList& declared)
{
    const Action append = adding(list, declared);
    if (declared.controls)
        return declared.controls(list, append);
    return {list.addButton(declared.addCaption, append), list.deleteButton(declared.deleteCaption, declared.deletion)};
}

void fill(Dialog& dialog, Desk& desk, const ChildList& declared)
{
    if (!declared.logText.isEmpty())
        desk.log(declared.logText);

    RecordList& list = recordList(desk, declared.rows, declared.access, declared.columns);
    list.setHighlight(declared.highlight);
    const auto part = [&](const auto& make) { return make ? make(list) : decltype(make(list))(); };
    const Item grid = Item(list).stretched();
    const Item middle = declared.beside ? HBox{grid, declared.beside(list).stretched()}.stretched() : grid;
    dialog.setContent(VBox{part(declared.above), middle, part(declared.below)},
                      controls(list, declared) + part(declared.extras)
                          + Items{Stretch{}, dialog.closeButton(declared.exitCaption)});
    dialog.setPreferredSize(declared.size.width(), declared.size.height());
    if (declared.isMaximised)
        dialog.setWindowState(Qt::WindowMaximized);
    list.setFocus();
}

} // namespace

void showChildList(Desk& desk, const ChildList& declaration)
{
    Dialog dialog(declaration.name, declaration.title);
    fill(dialog, desk, declaration);
    dialog.run();
}

void openChildList(Desk& desk, const ChildList& declaration)
{
    auto dialog = std::make_unique<Dialog>(declaration.name, declaration.title);
    fill(*dialog, desk, declaration);
    dialog.release()->showModeless();
}

} // namespace tarvel
