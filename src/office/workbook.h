#pragma once

#include "core/money.h"
#include "office/suite.h"

#include <variant>
#include <vector>

namespace tarvel::office {

/// An amount is a number that can be summed. A text stays a text, whatever it looks like.
using SheetValue = std::variant<QString, Money>;

struct SheetColumn {
    QString header;
    /// The header in the open suite, where it differs.
    QString openHeader;
    /// In characters. The open suite's columns are fitted to their content instead.
    double width = 10;
};

/// A journal as a workbook of one sheet: a title, a header row and a row for each record.
struct Sheet {
    /// Also the name of the sheet.
    QString title;
    std::vector<SheetColumn> columns;
    std::vector<std::vector<SheetValue>> rows;
};

/// Writes an .xlsx file, or throws Error.
void writeWorkbook(const Sheet& sheet, Suite suite, const QString& path);

} // namespace tarvel::office
