/*
 * Turns an employee's rows of a personnel-file table into printable blocks and lays those blocks
 * out for either office suite. Collecting comes first: printedBlocks reads the store and keeps
 * plain text, one block per employee. writeDetailPrint then needs no store, only the same
 * DetailPrint and scope, since the headers, widths and title shape come from them and must agree
 * with the cells already collected.
 */
#include "employees/staff/rules/detail_print.h"

namespace tarvel::employees {

namespace {

QStringList printedRow(const DetailPrint& print, const Row& row)
{
    QStringList texts;
    for (const PrintedColumn& column : print.columns)
        texts += column.text(row);
    return texts;
}

PrintedBlock blockOf(const Store& db, const DetailRow& detail, const DetailPrint& print, const Row& employee)
{
    // The heading and the name are joined with nothing between them, so a space has to come from
    // the heading's own text.
    PrintedBlock block{.heading = print.heading + sotr::fullName(employee)};
    db.forEach(rowsWith(detail.nn, employee[sotr::nfam]), [&](const Row& row) {
        if (!print.lines) {
            block.rows.push_back(printedRow(print, row));
            return;
        }
        // The number counts printed lines, not stored rows: if the first row gave two lines, the
        // next one starts at 3. It is worked out once, before any of the row's lines are added. A
        // row that gives no lines leaves the numbering as it was.
        for (QStringList& line : print.lines(row, int(block.rows.size()) + 1))
            block.rows.push_back(std::move(line));
    });
    return block;
}

office::TitledList suiteList(const DetailPrint& print, const PrintedBlock& block, PrintScope scope)
{
    QStringList headers;
    for (const PrintedColumn& column : print.columns)
        headers += column.header;
    const tabular::Look times{.family = "Times New Roman", .bold = false, .align = office::Align::Left};
    tabular::Look title = times;
    title.size = 14;
    tabular::Look header = times;
    header.size = 8;
    const bool oneCell = print.oneCellTitleForAll && scope == PrintScope::Working;
    return {.title = oneCell ? QStringList{"\r" + block.heading} : QStringList{{}, block.heading, {}},
            .titleLook = title,
            .columns = tabular::shiftedColumns(int(print.columns.size()), print.shifts),
            .headers = headers,
            .rows = block.rows,
            .look = {.size = 8},
            .headerLook = header};
}

QString wordHeader(const PrintedColumn& column, PrintScope scope)
{
    // The shortened header wins only in a print for all and only if it is set; then comes the word
    // processor's own, then the common one.
    if (scope == PrintScope::Working && !column.wordHeaderForAll.isEmpty())
        return column.wordHeaderForAll;
    return column.wordHeader.isEmpty() ? column.header : column.wordHeader;
}

office::TitledList wordList(const DetailPrint& print, const PrintedBlock& block, PrintScope scope)
{
    QStringList headers;
    std::vector<double> widths;
    for (const PrintedColumn& column : print.columns) {
        headers += wordHeader(column, scope);
        widths.push_back(column.wordWidth);
    }
    return {.title = {block.heading},
            .titleLook = {.size = 12, .bold = true},
            .columns = tabular::columnsInPoints(widths),
            .headers = headers,
            .rows = block.rows,
            .look = {.size = 8},
            .cellLines = tabular::Lines{}};
}

} // namespace

// The returned function keeps a reference to the field, not a copy, so the field must outlive it.
std::function<QString(const Row&)> printedText(const AnyField& field)
{
    if (field.kind() == Kind::Day)
        return [&field](const Row& row) { return fromValue<Date>(row.value(field)).printed(); };
    return [&field](const Row& row) { return row.text(field); };
}

std::vector<PrintedBlock> printedBlocks(const Workstation& ws, const DetailRow& detail, const DetailPrint& print,
                                        const Row& employee, PrintScope scope)
{
    // In a print for all, `employee` is not read; the query below picks the people.
    if (scope == PrintScope::Employee)
        return {blockOf(ws.db, detail, print, employee)};
    std::vector<PrintedBlock> blocks;
    const Query working =
        from(sotr::table)
            .where(sotr::working(ws.settings.upravl) && among(sotr::nfam, detail.nn, from(detail.nn.table())));
    ws.db.forEach(working, [&](const Row& someone) { blocks.push_back(blockOf(ws.db, detail, print, someone)); });
    return blocks;
}

void writeDetailPrint(office::Document& document, office::Suite suite, const DetailPrint& print,
                      const std::vector<PrintedBlock>& blocks, PrintScope scope)
{
    if (suite == office::Suite::Open) {
        document.setMargins({.top = 20, .right = 15, .bottom = 20, .left = 30});
        for (const PrintedBlock& block : blocks)
            append(document, suiteList(print, block, scope));
        return;
    }
    for (const PrintedBlock& block : blocks) {
        const office::TitledList list = wordList(print, block, scope);
        tabular::Table title = titleTable(list);
        title.rows.front().heading = true;
        document.append(title);
        // Word joins two tables that touch, so a paragraph has to stand between the title and the
        // data; keeping it with the next one stops a page break from parting them.
        office::Paragraph between = office::paragraph({});
        between.keptWithNext = true;
        document.append(between);
        document.append(dataTable(list));
        if (scope == PrintScope::Working)
            document.append(office::paragraph({}));
    }
}

} // namespace tarvel::employees
