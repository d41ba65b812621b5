#pragma once

#include "screens/frame.h"

namespace tarvel {

/// A directory's screen: its rows are kept in the grid, found by a live search, and picked with "Ввод". Its frame
/// has the search line as its filters, the add button, the steps' buttons and the delete button at the foot.
struct Directory {
    QString name;
    QString title;
    Query rows;
    Columns columns;
    /// No search box and no "Все записи" without it. What an empty box finds is also its business.
    Search search;
    /// False leaves the search box's caption to screen readers only.
    bool searchCaptioned = true;
    /// What "Все записи" shows.
    Filter allRecords = everyRow();
    /// What the list shows when it opens, of `rows`.
    Filter opening = everyRow();
    QString logText;
    /// A new row's first values, such as its code. Worked out inside the row's transaction.
    std::function<Values()> newRow;
    Access access;
    bool doubleClickPicks = true;
    /// Asked with the row chosen before a pick closes the screen, as a question may be: false keeps it open.
    std::function<bool(const Row& chosen)> mayPick;
    /// "Ввод" while no row is shown writes blanks into the fields that the pick fills; otherwise it writes nothing.
    bool blankPickWrites = true;
    /// Whoever opens it writes what is picked, so that a wait of "Ввод" is a write's; false where a pick only reads.
    bool pickWrites = true;
    bool escapeCloses = true;
    bool hasCloseBox = true;
    Deletion deletion;
    QString addCaption = "Добавить пункт";
    QString deleteCaption = "Удалить пункт";
    /// What the register adds to the frame, or to what its add button does.
    FrameSteps steps;
};

/// The search box and "Все записи", as a directory's frame has them. "Все записи" also puts the rows back in the
/// order that they opened in.
Items searchLine(RecordList& list, const Search& search, const Filter& allRecords = everyRow(), bool captioned = true);
/// The plainest directory: one column of names in alphabetical order, with a live search.
Directory namesDirectory(const QString& name, const QString& title, const Field<QString>& names, const QString& header);

/// For `newRow`: gives the row the next code.
template <class T>
std::function<Values()> withNextCode(const Store& db, const Field<T>& code)
{
    return [&db, &code] { return Values{{code, nextCode(db, code)}}; };
}

/// Nothing when the screen is closed without a pick; a blank row for "Ввод" while no row is shown.
std::optional<Row> pick(Desk& desk, const Directory& directory);
/// A row picked, and whether by a double click rather than "Ввод", for the pickers that write it otherwise then.
struct Picked {
    Row row;
    bool byDoubleClick = false;
};
std::optional<Picked> pickSaying(Desk& desk, const Directory& directory);
/// The same screen only for keeping the directory, without "Ввод".
void browse(Desk& desk, const Directory& directory);

/// A field that a pick fills, and the directory's field that it is filled from.
struct Fill {
    template <class T>
    Fill(const Field<T>& target, const Field<T>& source) : target(&target), source(&source)
    {}

    const AnyField* target;
    const AnyField* source;
};

/// For `pickedBy`: opens the directory and writes the chosen row into the target record.
Pick picking(Desk& desk, Directory directory, std::vector<Fill> fills);
/// The same where the values have to be worked out. No values write nothing.
Pick picking(Desk& desk, Directory directory, std::function<Values(const Row& chosen)> values);
/// The same for a picker of the register's own.
Pick picking(std::function<std::optional<Row>()> choose, std::function<Values(const Row& chosen)> values);

/// The entry that a person picks in a picker's list: the current row read again, or, for a box or a cell that keeps
/// the pick, as it shows where a busy file keeps it from being read, since the pick's write waits for the file and
/// tells of it.
Row pickedIn(RecordList& list);

/// "Из справочника" of a directory: adds a row made from the counterparty that `choose` gives, unless it gives none,
/// as `RecordList::appendChosen` adds it.
Button& addCounterpartyButton(RecordList& list, std::function<std::optional<Row>()> choose,
                              std::function<Values(const Row& counterparty)> values);

} // namespace tarvel
