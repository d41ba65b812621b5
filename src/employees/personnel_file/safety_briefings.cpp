/*
 * Shows an employee's safety briefings as an editable list and prints the briefing journal of the
 * whole branch. spintb describes the list and, unless isRelease28() holds, adds the closing
 * column, the reminder, the journal's controls and the instruction files below the grid. The
 * journal's button first asks for the kind of briefing through vibins, and intbjur then builds the
 * report from the lines that briefingJournal returns.
 */
#include "employees/personnel_file/safety_briefings.h"

#include "core/text.h"
#include "data/hr_reminders.h"
#include "employees/personnel_file/rules/safety.h"
#include "employees/personnel_file/safety_instructions.h"
#include "employees/staff/detail_list.h"
#include "employees/staff/pickers.h"
#include "screens/printing.h"
#include "ui/button.h"
#include "ui/dialog.h"

#include <QHash>

namespace tarvel::employees {

namespace {

using namespace intb;

const NamePicker sptbPicker{"sptb", "Справочник инструктажей по ТБ", &sptb, "Инструктаж"};

/// "Журнал инструктажа" asks which briefings it is to hold; the journal is then made whatever the answer.
BriefingKind vibins()
{
    // With its close box removed, the dialog offers just the one button, and the result of run()
    // is not looked at. Whatever is selected when it ends is the answer, at first all briefings.
    Dialog dialog("vibins", "Журнал инструктажа");
    Editor& kind =
        input<int>("Инструктажи", 0)
            .options(numberedChoices({"Все инструктажи", "Вводный инструктаж", "Первичный инструктаж"}), Qt::Vertical)
            .withoutCaption();
    Button& make = dialog.acceptButton("Сформировать");
    dialog.setContent(VBox{label("Сформировать журнал:"), kind}, {Stretch{}, make});
    dialog.removeCloseBox(make);
    dialog.setPreferredSize(340);
    dialog.run();
    // The choice's number is cast straight to BriefingKind, so the order of the choices above must
    // match the enum: 0 is All, 1 Introductory, 2 Primary. A new kind has to be added at the same
    // place in both.
    return BriefingKind(kind.get<int>());
}

/// The report `intbjur`.
Report intbjur(const Workstation& ws, BriefingKind kind)
{
    const std::vector<JournalLine> lines = briefingJournal(ws, kind);
    // The table is made from rows, but the line's number and the employee's name are not fields of
    // the briefing. This map leads from a row's id back to its line. The pointers lead into
    // `lines`, so that vector must not be changed or go away while the columns are in use.
    QHash<RowId, const JournalLine*> byRow;
    std::vector<Row> rows;
    for (const JournalLine& line : lines) {
        byRow.insert(line.briefing.id(), &line);
        rows.push_back(line.briefing);
    }
    // Turns a function of a journal line into the function of a row that a column expects. The row
    // must be one of those collected above: for another id the map gives a null pointer, which is
    // then dereferenced.
    const auto ofLine = [byRow](auto part) {
        return [byRow, part](const Row& row) { return part(*byRow.value(row.id())); };
    };
    const Columns columns{
        Column{ofLine([](const JournalLine& line) { return digits(line.number); }), "№ п/п"},
        Column{ofLine([](const JournalLine& line) { return line.name; }), "Фамилия, имя, отчество"}.wide(30),
        Column{svintb, "Инструктаж"}.wide(36),
        Column{datpro, "Дата проведения"},
        Column{datsle, "Дата следующего проведения"},
    };
    // An empty word means all kinds and gives the plain title; "вводного" gives "Журнал вводного
    // инструктажа".
    const QString kindWord = kindInTitle(kind);
    const QString title = kindWord.isEmpty() ? "Журнал инструктажа" : "Журнал " + kindWord + " инструктажа";
    const QString& organisation = ws.settings.basaooo1;
    Report report{.name = "intbjur", .title = title, .orientation = paper::Orientation::Landscape};
    // The heading starts with a capital "По" when there is no organisation to name, and otherwise
    // goes on after its name and a comma with "по".
    report.blocks.emplace_back(paper::Heading{title, (organisation.isEmpty() ? "По" : organisation.trimmed() + ", по")
                                                         + " состоянию на " + ws.today().text()});
    report.blocks.emplace_back(listTable(columns, rows));
    report.blocks.emplace_back(paper::Gap{6});
    report.blocks.emplace_back(
        paper::Text{.text = "Всего записей: " + digits(std::ssize(lines)), .size = 9, .bold = true});
    return report;
}

Items journalControls(Desk& desk)
{
    // The button's handler keeps a reference to this box and reads it at the click, so the box has
    // to be on the form together with the button, as the returned items see to.
    Editor& preview = previewBox();
    return {button("Журнал инструктажа",
                   [&desk, &preview] { printReport(intbjur(desk, vibins()), destinationOf(preview)); })
                .withIcon("printer"),
            preview};
}

} // namespace

// The list is described in full before showDetailList gets it, so every addition that depends on
// isRelease28() has to be made above that call.
void spintb(Desk& desk, const Row& employee, bool editable)
{
    const bool older = desk.isRelease28();
    Columns columns{
        Column{detail.nn1, "№пп"}.wide(4).locked(),
        Column{svintb, "Сведения об инструктаже по ТБ"}.wide(40).pickedBy(namePick(desk, sptbPicker, svintb)),
        Column{datpro, "Дата проведения"}.withoutMenu(), Column{datsle, "Дата след. проведения"}.withoutMenu()};
    if (!older)
        columns.push_back(Column{zak, "Закрыто"});
    DetailList list{
        .name = "spintb",
        .title = "Сведения об инструктажах по Технике Безопасности",
        .detail = &detail,
        .columns = columns,
        .logSubject = "инструктажи по технике безопасности сотрудника ",
        .print =
            DetailPrint{.heading = "Сведения об инструктажах по технике  безопасности сотрудника: ",
                        .columns = {{"№пп", printedText(detail.nn1), 20},
                                    {"Сведения об инструктаже по ТБ", printedText(svintb), 350},
                                    {"Дата проведения", printedText(datpro), 60},
                                    {"Дата следующего проведения", printedText(datsle), 60, "Дата след. проведения"}},
                        .shifts = {-600, 0, -400},
                        .storedAs = "intb.doc"},
        .size = {900, 560},
    };
    if (!older) {
        list.reminder = ReminderPair{&opomed::kl6, &opomed::za6};
        list.buttons = [&desk](RecordList&, const Row&) { return journalControls(desk); };
        // The handler gets its own copies of the employee and of `editable`, as it outlives
        // neither by reference; the grid is handed on as the owner of what instructionFiles
        // creates.
        list.steps.push_back([&desk, employee, editable](Frame& frame, RecordList& grid) {
            frame.below.push_back(instructionFiles(desk, grid, employee, editable));
        });
    }
    showDetailList(desk, list, employee, editable);
}

} // namespace tarvel::employees
