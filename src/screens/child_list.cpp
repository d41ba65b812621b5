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

void fill(Dialog& dialog, Desk& desk, const ChildList& declared)
{
    if (!declared.logText.isEmpty())
        desk.log(declared.logText);

    RecordList& list = recordList(desk, declared.rows, declared.access, declared.columns);
    list.setHighlight(declared.highlight);
    const auto part = [&](const auto& make) { return make ? make(list) : decltype(make(list))(); };
    dialog.setContent(VBox{part(declared.above), Item(list).stretched(), part(declared.below)},
                      Items{list.addButton(declared.addCaption, adding(list, declared)),
                            list.deleteButton(declared.deleteCaption, declared.deletion)}
                          + part(declared.extras) + Items{Stretch{}, dialog.closeButton(declared.exitCaption)});
    dialog.setPreferredSize(0, 440);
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
