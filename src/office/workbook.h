#pragma once

#include "core/money.h"
#include "office/suite.h"

#include <functional>
#include <variant>
#include <vector>

namespace tarvel::office {

/// An amount is a number that can be summed. A text stays a text, whatever it looks like.
using SheetValue = std::variant<QString, Money>;
/// Whether a sheet's number cell holds the amount to the kopeck: a spreadsheet keeps fifteen figures of a number.
bool holdsExactly(Money amount);

struct SheetColumn {
    QString header;
    /// The header in the open suite, where it differs.
    QString openHeader;
    /// In characters. The open suite's columns are fitted to their content instead.
    double width = 10;
    /// In characters, for the open suite, where the column is not to be fitted to its content.
    double openWidth = 0;
};

/// A journal as a workbook of one sheet: a title, a header row and a row for each record.
struct Sheet {
    /// Also the name of the sheet.
    QString title;
    std::vector<SheetColumn> columns;
    std::vector<std::vector<SheetValue>> rows;
    /// A line two rows under the last one, such as a count, in the column `totalColumn`.
    QString total;
    int totalColumn = 0;
    /// How many columns the open suite's title spans.
    int titleSpan = 6;
    /// The open suite's page is landscape and takes the whole width of the sheet.
    bool isWideInOpen = false;
    /// The spreadsheet program prints the sheet at this scale, in per cent; 0 leaves its own.
    int printZoom = 0;
};

/// Writes an .xlsx file, or throws Error.
void writeWorkbook(const Sheet& sheet, Suite suite, const QString& path);

/// Hands the rows of a sheet to `put`, one at a time from the top down.
using SheetRow = std::vector<SheetValue>;
using SheetRows = std::function<void(const std::function<void(const SheetRow&)>& put)>;
/// The same for rows that need not all be in memory: each is written to the file as it comes, and `sheet.rows` is
/// not read. The open suite's columns are fitted to their content, so it asks for the rows twice.
void writeWorkbook(const Sheet& sheet, const SheetRows& rows, Suite suite, const QString& path);

} // namespace tarvel::office
