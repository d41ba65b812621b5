/*
 * Builds list and card reports from records, sends them to the preview or the printer, and makes
 * the controls that start a print. printList and printCard take their Report from listReport and
 * cardReport and hand it to printReport; listTable supplies the grid with its totals. The controls
 * hold their boxes by reference and read them at the click, so the destination is the one ticked
 * at that moment. Where there is an office box, its tick decides at the same click which of the
 * two callbacks runs.
 */
#include "screens/printing.h"

#include "core/text.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "workstation/workstation.h"

namespace tarvel {
namespace {

paper::Align alignmentOf(Kind kind)
{
    switch (kind) {
    case Kind::Number:
    case Kind::Real:
    case Kind::Amount: return paper::Align::Right;
    case Kind::Logical:
    case Kind::Day: return paper::Align::Centre;
    // A kind not named above goes to the left, so a new numeric kind has to join the first group
    // to line up with the other numbers.
    default: return paper::Align::Left;
    }
}

QString totalOf(const Column& column, const std::vector<Row>& rows, const std::vector<FieldRef>& summed)
{
    // Fields are compared by address, so `summed` must refer to the very field object that the
    // column shows. A column with a null field matches none, and so never reaches the dereference
    // below. The empty text tells listTable that the column has no total.
    if (std::ranges::none_of(summed, [&](const AnyField& field) { return &field == column.field; }))
        return {};
    Sum total;
    for (const Row& row : rows)
        total += countedAmount(row.value(*column.field));
    return total.text();
}

/// The organisation, and the day that the report shows.
QString subtitleOf(const Workstation& ws)
{
    const QString& organisation = ws.settings.basaooo1;
    // Without an organisation the line begins with the capital "По"; with one, the name comes
    // first and "по" follows a comma.
    return (organisation.isEmpty() ? "По" : organisation + ", по") + " состоянию на " + ws.today().text();
}

} // namespace

tabular::Table listTable(const Columns& columns, const std::vector<Row>& rows, const std::vector<FieldRef>& summed)
{
    // A copy, since hidden columns are erased from it. Headings, totals and cells are all built
    // from this one list, which keeps them in the same order and number.
    Columns shown = columns;
    std::erase_if(shown, std::mem_fn(&Column::isHidden));

    std::vector<tabular::Heading> headings;
    QStringList totals;
    for (const Column& column : shown) {
        headings.push_back({column.header, alignmentOf(column.kind())});
        totals += totalOf(column, rows, summed);
    }
    tabular::Table table = tabular::titled(headings);
    // Room for the rows that the titled table already has, the records, and one row of totals.
    table.rows.reserve(table.rows.size() + rows.size() + 1);
    for (const Row& row : rows) {
        std::vector<tabular::Cell>& cells = table.rows.emplace_back().cells;
        cells.reserve(shown.size());
        for (const Column& column : shown)
            cells.push_back({.text = column.textOf(row)});
    }
    // All texts empty means that nothing was summed, and no last row is added. This also covers a
    // table without columns, where first() would have nothing to return. Totals of "", "" and
    // "150" become "Итого", "" and "150"; if the first column is itself summed, its sum stays and
    // the word is left out.
    if (!totals.join("").isEmpty()) {
        if (totals.first().isEmpty())
            totals.first() = "Итого";
        table.rows.push_back(tabular::totals(totals));
    }
    return table;
}

Report listReport(const Workstation& ws, const ListLayout& layout, const Query& query)
{
    // Read once, so that the table, its totals and the number of records agree with each other.
    const std::vector<Row> rows = ws.db.rows(query);
    const QString subtitle = subtitleOf(ws);
    const QString summary = layout.summary.isEmpty() ? "Всего записей: " + digits(std::ssize(rows)) : layout.summary;

    Report report{.name = layout.name, .title = layout.title, .orientation = layout.orientation};
    report.blocks.emplace_back(paper::Heading{layout.title, subtitle});
    report.blocks.emplace_back(listTable(layout.columns, rows, layout.summed)); // a braced list would copy it
    report.blocks.emplace_back(paper::Gap{6});
    report.blocks.emplace_back(paper::Text{.text = summary, .size = 9, .bold = true});
    return report;
}

void printList(const Workstation& ws, const ListLayout& layout, const Query& rows, Destination destination)
{
    printReport(listReport(ws, layout, rows), destination);
}

Report cardReport(const Workstation& ws, const ListLayout& layout, const Row& row)
{
    // The layout's `summed` and `summary` play no part in a card.
    paper::Card card;
    for (const Column& column : layout.columns) {
        if (!column.isHidden)
            card.lines.emplace_back(column.header, column.textOf(row));
    }
    Report report{.name = layout.name, .title = layout.title, .orientation = layout.orientation};
    report.blocks.emplace_back(paper::Heading{layout.title, subtitleOf(ws)});
    report.blocks.emplace_back(std::move(card));
    return report;
}

void printCard(const Workstation& ws, const ListLayout& layout, const Row& row, Destination destination)
{
    printReport(cardReport(ws, layout, row), destination);
}

Editor& previewBox()
{
    return input("Просмотр", true);
}

Destination destinationOf(const Editor& previewBox)
{
    return previewBox.get<bool>() ? Destination::Preview : Destination::Printer;
}

Item printControls(const QString& caption, std::function<void(Destination)> print)
{
    Editor& preview = previewBox();
    // The box is held by reference and goes into the same row as the button, so the two must be
    // kept together.
    const Action action = [&preview, print = std::move(print)] { print(destinationOf(preview)); };
    return HBox{caption.isEmpty() ? iconButton("printer", "Печать", action)
                                  : button(caption, action).withIcon("printer"),
                preview};
}

namespace {

/// The button, the office box and "Просмотр", which is out of use while the box is ticked.
struct OfficeChoice {
    // References, so a copy of this struct refers to the same three widgets and owns none of them.
    Button& print;
    Editor& inOffice;
    Editor& preview;
};

OfficeChoice officeChoice(const QString& caption, const QString& tip, const QString& boxCaption,
                          std::function<void(Destination)> print, std::function<void()> toOffice)
{
    Editor& inOffice = input(boxCaption, false);
    Editor& preview = previewBox();
    // Disabling leaves the tick as it was, so clearing the office box brings back the earlier
    // choice. The captures outlast this function because a captured reference stands for the
    // object it is bound to, not for the local name.
    inOffice.onChange([&] { preview.setEnabled(!inOffice.get<bool>()); });
    const Action action = [&inOffice, &preview, print = std::move(print), toOffice = std::move(toOffice)] {
        if (inOffice.get<bool>())
            toOffice();
        else
            print(destinationOf(preview));
    };
    // The local name hides the function even in its own initialiser, hence the qualified call. The
    // tip is used for the picture button alone, which already has its icon.
    Button& button = caption.isEmpty() ? iconButton("printer", tip, action) : tarvel::button(caption, action);
    return {caption.isEmpty() ? button : button.withIcon("printer"), inOffice, preview};
}

} // namespace

Item printControls(const Workstation& ws, const QString& caption, std::function<void(Destination)> print,
                   std::function<void()> toOffice)
{
    return printControls(ws, caption, "В Writer", "В Word", std::move(print), std::move(toOffice));
}

Item printControls(const Workstation& ws, const QString& caption, const QString& suiteBox, const QString& wordBox,
                   std::function<void(Destination)> print, std::function<void()> toOffice)
{
    // The setting picks the caption here and is not passed on: toOffice takes no argument and has
    // to find out for itself which program to use.
    const OfficeChoice made =
        officeChoice(caption, "Печать", ws.settings.oof ? suiteBox : wordBox, std::move(print), std::move(toOffice));
    return HBox{made.print, made.inOffice, made.preview};
}

Item monthPrintControls(const Workstation& ws, const QString& caption, const QString& suiteBox, const QString& wordBox,
                        std::function<void(Destination)> print, std::function<void()> month)
{
    const OfficeChoice made = officeChoice(caption, "Печать журнала", ws.settings.oof ? suiteBox : wordBox,
                                           std::move(print), std::move(month));
    // Unlike printControls, "Просмотр" stands before the office box here.
    return HBox{made.print, made.preview, made.inOffice};
}

void printJournal(const Workstation& ws, const QString& optionsName, const ListLayout& layout, const Query& rows,
                  Destination destination)
{
    // The options screen has a "Просмотр" box of its own, so `destination` is not used on that
    // path.
    if (ws.settings.logus7)
        showPrintOptions(ws, optionsName, layout, rows);
    else
        printList(ws, layout, rows, destination);
}

} // namespace tarvel
