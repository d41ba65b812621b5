#pragma once

#include "ui/column.h"
#include "ui/layout.h"
#include "ui/report.h"

#include <optional>

namespace tarvel {

class Editor;
class Workstation;

/// A printed list of records, with the organisation and the date under its title.
///
///     printList(ws, {.name = "postspis", .title = "Поставщики", .columns = grid.columns()}, rows.query(), to);
struct ListLayout {
    QString name;
    QString title;
    /// Hidden ones are left out. The contents decide the widths.
    Columns columns;
    /// Amounts to add up in the last row.
    std::vector<FieldRef> summed;
    /// Stands under the list, in place of the number of records.
    QString summary;
    paper::Orientation orientation = paper::Orientation::Landscape;
};

/// For a list inside a report of another shape.
tabular::Table listTable(const Columns& columns, const std::vector<Row>& rows,
                         const std::vector<FieldRef>& summed = {});
Report listReport(const Workstation& ws, const ListLayout& layout, const Query& rows);
void printList(const Workstation& ws, const ListLayout& layout, const Query& rows, Destination destination);

/// A printed card of one record: for each of the layout's columns, its header and the record's value, one under
/// another. It reads only `row`, so the rows that a card steps through stay as they are.
Report cardReport(const Workstation& ws, const ListLayout& layout, const Row& row);
void printCard(const Workstation& ws, const ListLayout& layout, const Row& row, Destination destination);

/// The check box "Просмотр", ticked at first.
Editor& previewBox();
Destination destinationOf(const Editor& previewBox);
/// A print button with "Просмотр" beside it. Without a caption the button is a picture.
Item printControls(const QString& caption, std::function<void(Destination)> print);
/// The same with a box that sends the record to the office program instead ("В Writer" or "В Word", as the settings
/// choose it), which puts "Просмотр" out of use while it is ticked.
Item printControls(const Workstation& ws, const QString& caption, std::function<void(Destination)> print,
                   std::function<void()> toOffice);
/// The same with the box captioned `suiteBox` or `wordBox`, as the settings choose the program.
Item printControls(const Workstation& ws, const QString& caption, const QString& suiteBox, const QString& wordBox,
                   std::function<void(Destination)> print, std::function<void()> toOffice);

/// A journal's print button, "Просмотр", and a box that sends the chosen month to the office program instead, which
/// puts "Просмотр" out of use while it is ticked. The box is captioned `suiteBox` or `wordBox` as the settings choose
/// the program. Without a caption the button is a picture.
Item monthPrintControls(const Workstation& ws, const QString& caption, const QString& suiteBox, const QString& wordBox,
                        std::function<void(Destination)> print, std::function<void()> month);

/// The print options screen of any journal, under the journal's own `name` for it ("uotpor"): the user chooses
/// among the layout's columns, hidden ones included, and prints the rows.
void showPrintOptions(const Workstation& ws, const QString& name, const ListLayout& layout, const Query& rows);
/// A journal's usual print: the options screen when the settings ask for it, otherwise the layout as it stands.
void printJournal(const Workstation& ws, const QString& optionsName, const ListLayout& layout, const Query& rows,
                  Destination destination);

/// What the user wants printed: the rows now shown, or those numbered `first` to `last`.
struct PrintInterval {
    bool selection = false;
    int first = 0;
    int last = 0;
};

std::optional<PrintInterval> vopros();

} // namespace tarvel
