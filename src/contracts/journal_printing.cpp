/*
 * Prints the journal's rows and offers the contract reports. The journal goes either to the
 * built-in report, shown or printed as the preview box says, or to an office suite, where vibdat
 * asks for a workbook or a text document. otchet0 is a separate dialog driven by the offers table,
 * which supplies each report's name, maker and kind of period.
 */
#include "contracts/journal_printing.h"

#include "contracts/reports.h"
#include "contracts/rules/exports.h"
#include "data/contracts.h"
#include "screens/office_output.h"
#include "screens/printing.h"
#include "ui/bounds.h"
#include "ui/dialog.h"

#include <QLabel>

namespace tarvel::contracts {

namespace {

// Starts at 1 to match the numbered choices in vibdat, whose answer is cast straight to this type.
enum Output { Workbook = 1, TextDocument };

// Returns nothing when the dialog is cancelled.
std::optional<Output> vibdat()
{
    Dialog dialog("vibdat", "Вывод журнала договоров");
    Editor& output =
        input("Вывести журнал", int(Workbook))
            .options(numberedChoices({"В электронную таблицу", "В текстовый документ"}, Workbook), Qt::Vertical);
    dialog.setContent(VBox{output}, {dialog.acceptButton(), dialog.closeButton("Отмена")});
    dialog.setPreferredSize(340);
    return dialog.run() ? std::optional(Output(output.get<int>())) : std::nullopt;
}

void sendToOffice(Desk& desk, const Query& contracts, bool withVat)
{
    const std::optional<Output> output = vibdat();
    // An empty answer equals no output kind and also fails the test below, so cancelling sends
    // nothing.
    if (output == TextDocument)
        showLines(desk, [&desk, &contracts, withVat, suite = officeSuite(desk)] {
            return journalLines(desk.db, contracts, suite, withVat);
        });
    // The open suite is not started for a register that has never held a contract.
    else if (output && (!desk.settings.oof || desk.db.exists(from(preddog::table).withDeleted())))
        showWorkbook(desk, journalSheetHead(), journalSheetRows(desk.db, contracts));
}

struct Offer {
    const char* name;
    Report (*make)(const Workstation&, Date from, Date to);
    // Chooses the preset period and its caption: the end date looking forward, or the conclusion
    // date looking back.
    bool looksAhead;
};

// The position is the number of the choice in otchet0, so names and makers stay matched when an
// entry is added or moved.
constexpr Offer offers[] = {
    {"Договоры с истекающим сроком действия", expiringContracts, true},
    {"Договоры по контрагентам", totalsByCounterparty, false},
    {"Договоры по филиалам", totalsByBranch, false},
};
constexpr int daysAhead = 30;

} // namespace

Item journalPrintControls(RecordList& list, const bool& withVat)
{
    Desk& desk = list.desk();
    Editor& preview = previewBox();
    Editor& toOffice = input(desk.settings.oof ? "В OpenOffice" : "В MS Office", false);
    // The preview box has no effect on office output, so it is locked while that is ticked.
    toOffice.onChange([&] { preview.locked(toOffice.get<bool>()); });
    // The query is taken at the click and so follows the filter and order then in force. The VAT
    // flag, held by reference, is also read only then.
    const auto print = [&] {
        const Query contracts = list.rows().query();
        if (toOffice.get<bool>())
            sendToOffice(desk, contracts, withVat);
        else
            printJournal(desk, "uotdog", jourdog(desk.db, contracts), contracts, destinationOf(preview));
    };
    return HBox{button("Печать журнала", print), preview, toOffice};
}

void otchet0(Desk& desk)
{
    QStringList names;
    for (const Offer& offer : offers)
        names += offer.name;

    Dialog dialog("otchet0", "Отчеты по договорам");
    Editor& report = input("Отчет", 0).options(numberedChoices(names), Qt::Vertical);
    QLabel& meaning = label({});
    Editor& from = input<Date>("с");
    Editor& to = input<Date>("по");
    // With looksAhead the period runs from today to today plus 30, which is 31 calendar days
    // counting both ends. Otherwise it runs from the first of January to today.
    const auto presetPeriod = [&] {
        const Date today = desk.today();
        const bool ahead = offers[report.get<int>()].looksAhead;
        meaning.setText(ahead ? "Дата окончания" : "Дата заключения");
        from.set(ahead ? today : Date(today.year(), 1, 1));
        to.set(ahead ? today + daysAhead : today);
    };
    // Called once by hand to fill the dates for the first report. Later, choosing another report
    // overwrites dates already typed.
    presetPeriod();
    report.onChange(presetPeriod);

    const Bounds& period = bounds(from, to, {"Печать"});
    // The period is checked before the dates are read. The report number then indexes offers
    // directly.
    const auto print = [&](Destination destination) {
        period.require();
        printReport(offers[report.get<int>()].make(desk, from.get<Date>(), to.get<Date>()), destination);
    };
    dialog.setContent(
        VBox{Group{"Отчет", report.withoutCaption()}, Group{"Период", VBox{meaning, HBox{from, to, Stretch{}}}}},
        {printControls("Печать", print), Stretch{}, dialog.closeButton()});
    dialog.run();
}

} // namespace tarvel::contracts
