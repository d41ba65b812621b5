#include "correspondence/print.h"

#include "correspondence/journal_reports.h"
#include "correspondence/rules/journal_documents.h"
#include "data/attorney.h"
#include "screens/office_output.h"
#include "screens/printing.h"

namespace tarvel::correspondence {

Columns reportColumns(const JournalPrint& print)
{
    Columns columns;
    for (const PrintColumn& column : print.columns) {
        // A report sets its headers in lines of its own, so the word processor's are joined up again; a shortened
        // word ("рег-и") is never parted at its hyphen.
        QString header = column.wordHeader;
        header.replace("-\n", "").replace('\n', ' ').replace('-', QChar(0x2011));
        columns.emplace_back(column.text, header);
    }
    return columns;
}

ListLayout reportLayout(const Workstation& ws, const JournalPrint& print, const QString& name)
{
    return {.name = name,
            .title = print.wordTitle + ourName(ws),
            .columns = reportColumns(print),
            .orientation = paper::Orientation::Landscape};
}

QString ourName(const Workstation& ws)
{
    return ws.db.first(orgas::table).text(orgas::org).trimmed();
}

namespace {

QString logged(const Workstation& ws, const JournalPrint& print, const QString& where)
{
    return print.logged + ws.settings.basaooo1.trimmed() + where;
}

void printRows(RecordList& page, const JournalPrint& print, Destination destination)
{
    Desk& desk = page.desk();
    const ReportLayout& chosen = desk.settings.lega ? print.report : print.otherReport;
    const ListLayout layout = reportLayout(desk, print, chosen.name);
    if (desk.settings.logus7) {
        showPrintOptions(desk, print.options, layout, page.rows().query());
        return;
    }
    if (chosen.logged)
        desk.log(logged(desk, print, " на печать"));
    printList(desk, layout, page.rows().query(), destination);
}

/// The rows that the page shows, in its order; the page's current row stays where it is.
void exportRows(RecordList& page, const JournalPrint& print)
{
    Desk& desk = page.desk();
    const office::Suite suite = officeSuite(desk);
    desk.log(logged(desk, print, suite == office::Suite::Open ? " в OpenOffice Writer" : " в MS Word"));
    const QString ours = ourName(desk);
    const QString title = journalList(print, suite, ours, {}).title.first().trimmed();
    // The rows are read on the worker, on a connection of its own: a page may hold many thousands.
    const auto make = [&, shown = page.rows().query()](const office::TemplateFolder& templates) {
        std::vector<QStringList> rows;
        desk.db.apart().forEachInOrder(shown, [&](const Row& row) { rows.push_back(printedRow(print, row)); });
        office::Document document =
            suite == office::Suite::Open ? templates.open(office::blankTemplate) : office::Document(wordJournalPage());
        writeJournal(document, suite, journalList(print, suite, ours, std::move(rows)));
        return document;
    };
    showOwnDocument(desk, title, make, print.storedAs, "Формирование журнала.... ждите");
}

} // namespace

Item printControls(RecordList& page, Kind kind, const Numbering&)
{
    const JournalPrint& print = journalPrint(kind);
    return monthPrintControls(
        page.desk(), "Печать", "В OO Writer", "В MS Word",
        [&page, &print](Destination destination) { printRows(page, print, destination); },
        [&page, &print] { exportRows(page, print); });
}

} // namespace tarvel::correspondence
