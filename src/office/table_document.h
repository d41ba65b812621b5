#pragma once

#include "office/document.h"

#include <optional>

namespace tarvel::office {

/// A list under a title, as the journals' exports, the vacation lists and the full report have it: a title table
/// without lines, then a table of a header row and a row for each record. Several may follow one another in one
/// document, and tables that follow one another stay apart.
///
///     append(document, {.title = {"Журнал  " + organisation + '\r'}, .columns = shiftedColumns(9, {-200, -200}),
///                       .headers = headers, .rows = rows, .look = {.size = 10}});
struct TitledList {
    /// The rows of the one-column title table, a cell each. A line break in a text (\r) begins a paragraph.
    QStringList title;
    tabular::Look titleLook;
    /// Of the data table, with their widths: tabular::shiftedColumns or tabular::columnsInPoints.
    std::vector<tabular::Column> columns;
    QStringList headers;
    /// A text for each column; a line break begins a paragraph of the cell.
    std::vector<QStringList> rows;
    /// Of the data table's cells, and of its header row over that.
    tabular::Look look;
    tabular::Look headerLook;
    /// Of every cell of the data table, over the thin lines that it has round every cell.
    std::optional<tabular::Lines> cellLines;
    /// Of the header row's cells, over `cellLines`: a header boxed above rows without lines.
    std::optional<tabular::Lines> headerLines;
};

tabular::Table titleTable(const TitledList& list);
tabular::Table dataTable(const TitledList& list);

/// Both tables at the end of the document.
void append(Document& document, const TitledList& list);

} // namespace tarvel::office
