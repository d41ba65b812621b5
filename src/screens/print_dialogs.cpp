/*
 * Two dialogs that settle what is printed. showPrintOptions prints from inside its dialog, and
 * since its print action does not close the screen, the user can change the ticks and print again.
 * vopros prints nothing: it checks the numbers before "Ввод" may close the dialog, then returns
 * the choice, or nothing when cancelled. Both read their boxes through references, so the boxes
 * must live until the last read.
 */
#include "core/text.h"
#include "screens/printing.h"
#include "ui/bounds.h"
#include "ui/dialog.h"
#include "ui/editor.h"
#include "workstation/workstation.h"

namespace tarvel {
namespace {

using Ticks = std::vector<Editor*>;

Item inTwoColumns(const Ticks& ticks)
{
    // The left column takes the odd one: 5 ticks split at (5 + 1) / 2 = 3 into 3 and 2, and 4
    // split at 2 into 2 and 2.
    const auto middle = ticks.begin() + (std::ssize(ticks) + 1) / 2;
    const auto column = [](auto first, auto last) { return VBox(Items(first, last) + Items{Stretch{}}).stretched(); };
    return HBox{column(ticks.begin(), middle), column(middle, ticks.end())};
}

Button& tickAllButton(const QString& caption, const Ticks& ticks, bool ticked)
{
    return button(caption, [ticks, ticked] {
        for (Editor* tick : ticks)
            tick->set(ticked);
    });
}

} // namespace

void showPrintOptions(const Workstation& ws, const QString& name, const ListLayout& layout, const Query& rows)
{
    using paper::Orientation;
    ListLayout chosen = layout;
    // A column without a header would give a tick without a caption, so it is left out of the
    // choice and of the print. This must come before the ticks are made, as ticks[i] and
    // chosen.columns[i] are paired by index from here on.
    std::erase_if(chosen.columns, [](const Column& column) { return column.header.isEmpty(); });
    Ticks ticks;
    for (const Column& column : chosen.columns)
        ticks.push_back(&input(column.header, !column.isHidden));
    Editor& sheet = input("Ориентация", layout.orientation == Orientation::Landscape)
                        .options({{"Книжная", false}, {"Альбомная", true}});
    Editor& preview = previewBox();

    const auto print = [&] {
        for (size_t index = 0; index < ticks.size(); ++index)
            chosen.columns[index].isHidden = !ticks[index]->get<bool>();
        // True for an empty list of columns as well, so a layout with no captioned column gives
        // this notice and prints nothing.
        if (std::ranges::all_of(chosen.columns, &Column::isHidden))
            return notice("Отметьте хотя бы одну графу");
        chosen.orientation = sheet.get<bool>() ? Orientation::Landscape : Orientation::Portrait;
        printList(ws, chosen, rows, destinationOf(preview));
    };

    Dialog dialog(name, "Параметры печати");
    const Item tickAll =
        HBox{tickAllButton("Отметить все", ticks, true), tickAllButton("Снять все", ticks, false), Stretch{}};
    // The count is taken once, as the screen is built. Printing reads the rows again, so the
    // report's own count may differ from it.
    dialog.setContent(
        VBox{heading(layout.title), hint("Записей в выборке: " + digits(ws.db.count(rows))),
             Group{"Графы отчета", VBox{inTwoColumns(ticks), tickAll}}, Form{{sheet}}},
        {preview, Stretch{}, button("Печать", print).primary().withIcon("printer"), dialog.closeButton()});
    dialog.setPreferredSize(560);
    dialog.run();
}

std::optional<PrintInterval> vopros()
{
    Editor& first = input("с", 0).wide(7);
    Editor& last = input("по", 0).wide(7);
    Editor& selection = input("Печатать результат выборки", false);
    const Bounds& numbers = bounds(first, last);
    const auto isReady = [&] {
        // With the selection ticked the numbers do not matter, so even the initial zeros pass.
        if (selection.get<bool>())
            return true;
        // Zero is what an untouched box holds: 5 in the first and 0 in the second is refused here,
        // before the pair's own check.
        if (first.get<int>() <= 0 || last.get<int>() <= 0) {
            notice("Введите номера поручений");
            return false;
        }
        return numbers.isReady();
    };

    Dialog dialog("vopros", "Ввод интервала для печати");
    dialog.setContent(VBox{heading("Введите номера поручений для печати"),
                           HBox{"Печатать", first, last, "номер", Stretch{}}, selection},
                      {dialog.acceptButton("Ввод", isReady), dialog.closeButton("Отмена")});
    if (!dialog.run())
        return std::nullopt;
    // The tick wins over numbers typed earlier: with 3 and 8 entered and the box ticked, the
    // result has selection set and both numbers left at 0.
    if (selection.get<bool>())
        return PrintInterval{.selection = true};
    return PrintInterval{.first = first.get<int>(), .last = last.get<int>()};
}

} // namespace tarvel
