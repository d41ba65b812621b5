#include "assignments/assignments.h"
#include "attorney/rules/wording.h"
#include "bench/rig.h"
#include "contracts/contracts.h"
#include "correspondence/rules/journal_documents.h"
#include "data/assignments.h"
#include "data/attorney.h"
#include "office/package.h"
#include "screens/listing_sheet.h"

#include <xlsxwriter.h>

// Workbooks and documents, from the container to the finished file.

namespace tarvel::bench {

namespace {

/// A row as the spreadsheet program's layout puts it: texts after a blank, amounts as numbers.
using Cells = std::vector<std::vector<std::variant<QByteArray, double>>>;

constexpr lxw_row_t headerRow = 4;

Cells cellsOf(const office::Sheet& sheet)
{
    Cells cells;
    for (const auto& row : sheet.rows) {
        cells.emplace_back();
        for (const office::SheetValue& value : row) {
            if (const Money* amount = std::get_if<Money>(&value))
                cells.back().emplace_back(double(amount->kopecks()) / 100);
            else
                cells.back().emplace_back(' ' + std::get<QString>(value).toUtf8());
        }
    }
    return cells;
}

/// The same title, header and cells in the same formats, in the library's constant-memory mode.
void writeByTheLibrary(const office::Sheet& head, const Cells& cells)
{
    lxw_workbook_options options{.constant_memory = LXW_TRUE};
    lxw_workbook* book = workbook_new_opt("floor.xlsx", &options);
    lxw_worksheet* page = workbook_add_worksheet(book, nullptr);
    lxw_format* bordered = workbook_add_format(book);
    format_set_border(bordered, LXW_BORDER_THIN);
    lxw_format* amount = workbook_add_format(book);
    format_set_border(amount, LXW_BORDER_THIN);
    format_set_num_format(amount, "[$-409]0.00");
    worksheet_write_string(page, 1, 1, head.title.toUtf8().constData(), nullptr);
    for (lxw_col_t column = 0; column < head.columns.size(); ++column)
        worksheet_write_string(page, headerRow, column, head.columns[column].header.toUtf8().constData(), bordered);
    for (lxw_row_t row = 0; row < cells.size(); ++row) {
        for (lxw_col_t column = 0; column < cells[row].size(); ++column) {
            if (const double* number = std::get_if<double>(&cells[row][column]))
                worksheet_write_number(page, headerRow + 1 + row, column, *number, amount);
            else
                worksheet_write_string(page, headerRow + 1 + row, column,
                                       std::get<QByteArray>(cells[row][column]).constData(), bordered);
        }
    }
    check(workbook_close(book) == LXW_NO_ERROR, "the library writes its workbook");
}

} // namespace

void checkHoldsEveryRow(const QString& path, int rows, const QString& lastRow)
{
    const QByteArray sheet = office::readPackage(path).value("xl/worksheets/sheet1.xml");
    check(sheet.count("<row ") == rows + 2, "the workbook holds the title, the header and every row");
    // The spreadsheet program's table starts lower and puts a blank before texts.
    const auto endsAs = [&](int header, const QString& prefix) {
        return sheet.contains(QString("<row r=\"%1\"").arg(header + 1 + rows).toUtf8())
               && sheet.contains((">" + prefix + lastRow + "</t>").toUtf8());
    };
    check(endsAs(headerRow, " ") || endsAs(2, ""), "the workbook ends in the last row");
}

namespace {

/// The month list of a folder in which every power of attorney is of one month.
Trial listingMonth(Rig& rig, int records)
{
    Desk& desk = rig.desk();
    desk.db.updateAll(dover::table, {{dover::datdov, Date(2024, 5, 15)}});
    check(int(attorney::monthList(desk, 2024, 5).blocks.size()) == records, "the list holds every record");
    return {[&desk, records] {
                const office::TemplateFolder templates(desk.pth);
                office::compose(attorney::monthList(desk, 2024, 5), office::Suite::Open, templates)
                    .save(QString("list%1.docx").arg(records));
            },
            {},
            false};
}

/// The incoming journal's export of `records` rows for the word processor, whose cells each have their own lines.
Trial journalDocument(int records)
{
    using correspondence::journalPrint;
    std::vector<QStringList> rows;
    for (int record = 1; record <= records; ++record) {
        const QString number = QString::number(record);
        rows.push_back({"В-" + number, "01.03.2025", "ООО «Поставщик " + number + "»", "Иванов И. П.",
                        "Письмо\nО поставке товара по договору " + number, "Исполнить, 02.03.2025",
                        "Петров\n03.03.2025", "10.03.2025 ", "Дело " + number});
    }
    const office::TitledList list = correspondence::journalList(
        journalPrint(correspondence::Kind::Incoming), office::Suite::Microsoft, "ООО «Север»", std::move(rows));
    return {[list, records] {
                office::Document document(correspondence::wordJournalPage());
                correspondence::writeJournal(document, office::Suite::Microsoft, list);
                document.save(QString("table%1.docx").arg(records));
            },
            {},
            false};
}

void checkTableDocument(int records)
{
    const QByteArray text = office::readPackage(QString("table%1.docx").arg(records)).value("word/document.xml");
    check(text.count("<w:tr>") == 2 + 1 + records && text.contains(("Дело " + QString::number(records)).toUtf8()),
          "the document holds the title, the header and every row");
}

/// Our document, made once, written again as a plain package.
Trial plainlyWritten(const Trial& ours, const QString& path, const std::function<void()>& plainReads = {})
{
    ours.run();
    auto package = std::make_shared<PlainPackage>(path);
    return {[package, plainReads] {
        if (plainReads)
            plainReads();
        package->write("plain.docx");
    }};
}

} // namespace

Figure tableDocument()
{
    const Trial ours = journalDocument(10'000);
    const Figure figure = ratio(7, ours, plainlyWritten(ours, "table10000.docx"));
    checkTableDocument(10'000);
    return figure;
}

Figure tableDocumentGrowth()
{
    const Figure figure = ratio(7, journalDocument(10'000), journalDocument(1000));
    for (const int records : {10'000, 1000})
        checkTableDocument(records);
    return figure;
}

Figure exportJournal()
{
    Rig rig(dataFolder(sample::addContracts, manyRecords));
    const Store& db = rig.desk().db;
    const Listing listing = contracts::journalListing(rig.desk());
    const office::Sheet head = sheetHeadOf(listing);
    const Cells cells = cellsOf(sheetOf(db, listing));
    check(cells.size() == manyRecords, "the journal holds every contract");
    const QString last = std::get<QByteArray>(cells.back().front()).mid(1);
    const Figure figure =
        ratio(5,
              {[&] { office::writeWorkbook(head, sheetRowsOf(db, listing), office::Suite::Microsoft, "ours.xlsx"); },
               {},
               false},
              {[&] { writeByTheLibrary(head, cells); }});
    checkHoldsEveryRow("ours.xlsx", manyRecords, last);
    return figure;
}

Figure document()
{
    const QString folder = dataFolder(sample::addPowersOfAttorney, 10'000);
    Rig rig(folder);
    PlainSql sql(folder);
    const Trial ours = listingMonth(rig, 10'000);
    qint64 bytes = 0;
    const auto readMonth = [&] {
        bytes = sql.read("SELECT * FROM dover WHERE _deleted = 0 AND substr(datdov, 1, 7) = '2024-05' ORDER BY ndov");
    };
    const Figure figure = ratio(7, ours, plainlyWritten(ours, "list10000.docx", readMonth));
    check(bytes > 0 && countOf(sql, "dover", "_deleted = 0 AND substr(datdov, 1, 7) = '2024-05'") == 10'000,
          "the floor read the month's records");
    return figure;
}

Figure documentGrowth()
{
    Rig many(dataFolder(sample::addPowersOfAttorney, 10'000));
    Rig few(dataFolder(sample::addPowersOfAttorney, 1000));
    return ratio(7, listingMonth(many, 10'000), listingMonth(few, 1000));
}

} // namespace tarvel::bench
