#include "assignments/assignments.h"
#include "attorney/rules/wording.h"
#include "bench/rig.h"
#include "contracts/contracts.h"
#include "core/words.h"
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

/// A clerk whose office programs are the Microsoft suite's is handed the package that the floors write; the open
/// suite's month list goes through the suite itself, to the older format, before it is handed over. For this process
/// only: the folder keeps its settings for the other lines.
void choosingMicrosoftOffice(Desk& desk)
{
    desk.settings.oof = false;
}

/// Every power of attorney of the folder issued in one month.
void intoOneMonth(Desk& desk, int records)
{
    desk.db.updateAll(dover::table, {{dover::datdov, Date(2024, 5, 15)}});
    check(int(attorney::monthList(desk, 2024, 5).blocks.size()) == records, "the list holds every record");
}

/// The month list of a folder in which every power of attorney is of one month, written by a direct call: read,
/// worded and saved, with none of the window's own steps, which take as long for any list.
Trial listingMonth(Rig& rig, int records)
{
    Desk& desk = rig.desk();
    intoOneMonth(desk, records);
    return {[&desk, records] {
                const office::TemplateFolder templates(desk.pth);
                office::compose(attorney::monthList(desk, 2024, 5), office::Suite::Open, templates)
                    .save(QString("list%1.docx").arg(records));
            },
            {},
            false};
}

/// The same list, that month chosen in the attorney journal: from the press of its print button, with its box for the
/// office program ticked, to the document handed over. The list is read and the document written on the way, so both
/// count.
Trial monthListFromJournal(Rig& rig, int records, QString& handed)
{
    Desk& desk = rig.desk();
    intoOneMonth(desk, records);
    // As chosen last in the journal's period boxes, which it opens on.
    desk.db.updateFirst({{lastdat::urdovgod, 2024}, {lastdat::urdovmes, monthName(5)}});
    choosingMicrosoftOffice(desk);
    rig.open("Доверенности");
    auto& inOffice = dynamic_cast<QAbstractButton&>(widgetIn(rig.window(), "В MS Word за месяц"));
    if (!inOffice.isChecked())
        inOffice.click();
    QAbstractButton& print = buttonIn(rig.window(), "Печать журнала");
    return {[&rig, &print, &handed] { handed = rig.untilHandedOver([&print] { print.click(); }); },
            [&handed] { removeHandedOver({handed}); }};
}

/// Stops the bench unless the month list handed over holds every record.
void checkListsEvery(const QString& path, int records)
{
    const QByteArray text = office::readPackage(path).value("word/document.xml");
    check(text.count("Доверенность №") == records
              && text.contains((QString::number(records) + ". Доверенность №").toUtf8()),
          "the list handed over holds every record");
}

/// The incoming page of the correspondence journal exported for the word processor, from the press of the page's
/// print button with its box ticked to the table document handed over. The page's rows are read and the document
/// written on the way, so both count.
Trial incomingExported(Rig& rig, QString& handed)
{
    choosingMicrosoftOffice(rig.desk());
    rig.open("Канцелярия");
    auto& inWord = dynamic_cast<QAbstractButton&>(widgetIn(rig.window(), "В MS Word"));
    if (!inWord.isChecked())
        inWord.click();
    QAbstractButton& print = buttonIn(rig.window(), "Печать");
    return {[&rig, &print, &handed] { handed = rig.untilHandedOver([&print] { print.click(); }); },
            [&handed] { removeHandedOver({handed}); }};
}

/// The sample's incoming documents, all the organisation's, as the page shows them to nobody signed in.
const QString incomingPage = "FROM vx WHERE _deleted = 0 AND org = 1";

/// The incoming journal's export of `records` rows made up here, for the word processor, whose cells each have their
/// own lines: written by a direct call, as `listingMonth` is.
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

void checkIncomingExport(const QString& path, int records)
{
    const QByteArray text = office::readPackage(path).value("word/document.xml");
    check(text.count("<w:tr>") == 2 + 1 + records && text.contains("входящих документов"),
          "the document holds the title, the header and every row");
}

/// The document at `path` written again as a plain package.
Trial plainCopyOf(const QString& path, const std::function<void()>& plainReads = {})
{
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
    const QString folder = dataFolder(sample::addCorrespondence, 10'000);
    Rig rig(folder);
    PlainSql sql(folder);
    QString handed;
    const Trial ours = incomingExported(rig, handed);
    ours.run();
    qint64 bytes = 0;
    const auto readPage = [&] { bytes = sql.read("SELECT * " + incomingPage + " ORDER BY nom DESC, _id DESC"); };
    const Figure figure = ratio(7, ours, plainCopyOf(handed, readPage));
    check(bytes > 0 && sql.run("SELECT count(*) " + incomingPage) == std::vector<qint64>{10'000},
          "the floor read the page's documents");
    checkIncomingExport(handed, 10'000);
    removeHandedOver({handed});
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
    choosingMicrosoftOffice(rig.desk());
    const Store& db = rig.desk().db;
    const Listing listing = contracts::journalListing(rig.desk());
    const office::Sheet head = sheetHeadOf(listing);
    const Cells cells = cellsOf(sheetOf(db, listing));
    check(cells.size() == manyRecords, "the journal holds every contract");
    const QString last = std::get<QByteArray>(cells.back().front()).mid(1);
    // From the menu item to the workbook handed over. The journal to export waits for a person, so the clock is held
    // until it is chosen and "Экспорт" pressed.
    QString handed;
    int answered = 0;
    constexpr int runs = 5;
    const auto exporting = [&] {
        const Answering answering({{"ott", {listing.title, "Экспорт"}}});
        handed = rig.untilHandedOver([&] { rig.choose("Экспорт журналов в MS Excel"); });
        answered += answering.answered("ott");
    };
    const Figure figure =
        ratio(runs, {exporting, [&] { removeHandedOver({handed}); }}, {[&] { writeByTheLibrary(head, cells); }});
    check(answered == runs, "each export asked for its journal");
    check(handed.endsWith(".xlsx"), "the program handed over a workbook");
    checkHoldsEveryRow(handed, manyRecords, last);
    removeHandedOver({handed});
    return figure;
}

Figure document()
{
    const QString folder = dataFolder(sample::addPowersOfAttorney, 10'000);
    Rig rig(folder);
    PlainSql sql(folder);
    QString handed;
    const Trial ours = monthListFromJournal(rig, 10'000, handed);
    ours.run();
    qint64 bytes = 0;
    const auto readMonth = [&] {
        bytes = sql.read("SELECT * FROM dover WHERE _deleted = 0 AND substr(datdov, 1, 7) = '2024-05' ORDER BY ndov");
    };
    const Figure figure = ratio(7, ours, plainCopyOf(handed, readMonth));
    check(bytes > 0 && countOf(sql, "dover", "_deleted = 0 AND substr(datdov, 1, 7) = '2024-05'") == 10'000,
          "the floor read the month's records");
    checkListsEvery(handed, 10'000);
    removeHandedOver({handed});
    return figure;
}

Figure documentGrowth()
{
    Rig many(dataFolder(sample::addPowersOfAttorney, 10'000));
    Rig few(dataFolder(sample::addPowersOfAttorney, 1000));
    return ratio(7, listingMonth(many, 10'000), listingMonth(few, 1000));
}

} // namespace tarvel::bench
