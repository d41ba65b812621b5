#pragma once

#include "data/hr.h"
#include "office/suite.h"
#include "office/table_document.h"
#include "workstation/workstation.h"

namespace tarvel::employees {

/// A column of a personnel-file list's print: its header for each program, and what a row shows in it, unless the
/// print has lines of its own.
struct PrintedColumn {
    QString header;
    std::function<QString(const Row&)> text;
    /// Of the word processor's table, in points.
    double wordWidth;
    /// Where the word processor's header differs.
    QString wordHeader;
    /// Where the word processor's print for every working employee shortens it further.
    QString wordHeaderForAll;
    /// Where the word processor's row shows less than `text`, as the full report's narrow columns do.
    std::function<QString(const Row&)> wordText;
};

/// The lines that a row prints as, where it is not the one line of the columns' texts; the first of them is
/// numbered `number` within its employee's block.
using PrintedLines = std::function<std::vector<QStringList>(const Row& row, int number)>;

/// The field as the print shows it: a text trimmed, a number in digits, a date as dd.mm.yyyy, the empty one with
/// its dots kept.
std::function<QString(const Row&)> printedText(const AnyField& field);

/// How a personnel-file list prints: a block for each employee, its heading and a table of their rows.
struct DetailPrint {
    /// The employee's full name follows it.
    QString heading;
    std::vector<PrintedColumn> columns;
    /// Where a row prints as several lines, or none, in place of the columns' texts.
    PrintedLines lines;
    /// Of the open suite's separators from equal columns, in ten-thousandths of the width.
    std::vector<double> shifts;
    /// The open suite's document, in `shabl`.
    QString storedAs;
    /// The open suite titles each employee of a print for all in one cell that begins with a paragraph break,
    /// where it otherwise sets the title between two empty rows.
    bool oneCellTitleForAll = false;
};

/// The one employee, or every working one of the branch who has a row in the table.
enum class PrintScope { Employee, Working };

/// One employee's part of a print.
struct PrintedBlock {
    QString heading;
    std::vector<QStringList> rows;
};

/// The employees that the print covers, in the order of entry, each with their rows in theirs. The working ones are
/// those of the branch that are neither dismissed, history nor vacancy, with a row that is not deleted.
std::vector<PrintedBlock> printedBlocks(const Workstation& ws, const DetailRow& detail, const DetailPrint& print,
                                        const Row& employee, PrintScope scope);

/// The blocks one after another, into `document`, which for the open suite is its blank template.
void writeDetailPrint(office::Document& document, office::Suite suite, const DetailPrint& print,
                      const std::vector<PrintedBlock>& blocks, PrintScope scope);

} // namespace tarvel::employees
