#pragma once

#include "screens/record_list.h"

namespace tarvel {

/// A directory's screen: its rows are kept in the grid, found by a live search, and picked with "Ввод".
struct Directory {
    QString name;
    QString title;
    Query rows;
    Columns columns;
    /// No search box and no "Все записи" without it. What an empty box finds is also its business.
    Search search;
    /// Takes the place of the search box and "Все записи".
    std::function<Item(RecordList&)> finder;
    /// What "Все записи" shows.
    Filter allRecords = everyRow();
    QString logText;
    /// A new row's first values, such as its code. Worked out inside the row's transaction.
    std::function<Values()> newRow;
    /// What the add button does, where a row is not simply typed into the grid.
    std::function<void(RecordList&)> add;
    /// Runs once the new row is current, such as to open its card.
    std::function<void(RecordList&)> afterAdding;
    Access access;
    bool doubleClickPicks = true;
    bool escapeCloses = false;
    bool hasCloseBox = true;
    Deletion deletion;
    QString addCaption = "Добавить пункт";
    QString deleteCaption = "Удалить пункт";
    /// Further buttons after the add button. Also the place to adjust the list.
    std::function<Items(RecordList&)> extras;
    /// A remark under the grid.
    QString note;
};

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

} // namespace tarvel
