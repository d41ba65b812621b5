/*
 * Turns a `DetailList` declaration into a child list for one employee and prints its rows.
 * `detailList` copies the declaration into shared ownership, because the callbacks it builds for
 * new rows, the frame and printing run after it has returned. `checkingDates` wraps the column
 * checks, and `detailFrame` adds the name, reminder, legend and buttons. Printing reads the
 * employee afresh instead of relying on the row captured at opening.
 */
#include "employees/staff/detail_list.h"

#include "data/hr_details.h"
#include "screens/office_output.h"
#include "ui/binding.h"
#include "ui/button.h"

#include <algorithm>
#include <map>

namespace tarvel::employees {

namespace {

const QString allEmployees = "Для всех сотрудников";

Item nameBox(const Row& employee)
{
    return Form{{input("ФИО", sotr::fullName(employee)).locked()}};
}

/// Bound to the one settings row, which every user and branch shares.
Item reminderPair(Desk& desk, QObject& owner, const ReminderPair& pair, bool editable)
{
    auto* settings = new Selection(desk.db, from(opomed::table), Access::editableIf(editable));
    // The list that is passed as owner takes the selection with it when it goes.
    settings->setParent(&owner);
    Binding& row = Binding::ownedBy(owner, *settings);
    return HBox{row.field(*pair.on, "Включить напоминание"), row.field(*pair.days, "Напоминать за ").wide(5),
                label("дней")};
}

using Declared = std::shared_ptr<const DetailList>;

Items printControls(Desk& desk, const Declared& declared, const Row& employee)
{
    Editor& scope = input<int>("Печать", 0)
                        .options(numberedChoices({"Для данного сотрудника", allEmployees}), Qt::Vertical)
                        .withoutCaption();
    // Settles the caption alone: `printDetails` asks for the suite again when the button is
    // pressed.
    const bool open = officeSuite(desk) == office::Suite::Open;
    const auto printing = [&desk, declared, employee, &scope] {
        // The choice is read at the press, not when the button is made: 1 prints for every working
        // employee, the starting 0 for this one.
        printDetails(desk, *declared->detail, *declared->print, employee,
                     scope.get<int>() == 1 ? PrintScope::Working : PrintScope::Employee);
    };
    const QString suite = open ? "в OO Writer" : "в MS Word";
    return {scope, button(declared->printCaption + suite, printing).withIcon("printer")};
}

FrameStep detailFrame(Desk& desk, const Declared& declared, const Row& employee, bool editable)
{
    return [&desk, declared, employee, editable](Frame& frame, RecordList& list) {
        frame.above.push_back(nameBox(employee));
        Items below;
        if (declared->reminder)
            below.push_back(reminderPair(desk, list, *declared->reminder, editable));
        // Added even without a reminder, so that the legend keeps to the far end of the row.
        below.push_back(Stretch{});
        // It tells what the tinted headers mean, in both forms.
        if (std::ranges::any_of(declared->columns, [](const Column& column) { return bool(column.pick); }))
            below.push_back(legend(desk.marks().directory, declared->legend));
        frame.below.push_back(HBox(below));
        if (declared->buttons)
            frame.buttons = frame.buttons + declared->buttons(list, employee);
        // The print controls come last, behind a stretch that parts them from the frame's buttons
        // and the list's own.
        if (declared->print)
            frame.buttons = frame.buttons + Items{Stretch{}} + printControls(desk, declared, employee);
    };
}

} // namespace

// Wraps the check of each column whose field is among `dates.lived()`; other columns pass through
// unchanged. The wrappers hold `dates` and `desk` by reference, so both must outlive the returned
// columns.
Columns checkingDates(Desk& desk, Columns columns, const EmploymentDates& dates, RowId employee)
{
    if (!dates.checked)
        return columns;
    std::map<const AnyField*, QString> headers;
    // Where two columns show the same field, `emplace` keeps the header of the first.
    for (const Column& column : columns)
        if (column.field)
            headers.emplace(column.field, column.header);
    // Names a field by its column header, or by its own name when no column shows it. The map is
    // copied in because the checks run after this function has returned.
    const auto caption = [headers](const AnyField& field) {
        const auto found = headers.find(&field);
        return found == headers.end() ? field.name() : found->second;
    };
    const std::vector<const Field<Date>*> lived = dates.lived();
    const auto isChecked = [&lived](const AnyField* field) { return std::ranges::find(lived, field) != lived.end(); };
    for (Column& column : columns) {
        if (!column.field || !isChecked(column.field))
            continue;
        // `std::move` is only a cast, so `column.check` is still whole when the lambda copies it;
        // nothing moves until `checkedBy` runs. `field` refers to the field itself, not to the
        // column that is being replaced.
        column = std::move(column).checkedBy([&desk, &dates, employee, caption, &field = *column.field,
                                              before = column.check](const Row& row, const Value& typed) {
            // The column's earlier check runs first, so the date checks add to it instead of
            // replacing it.
            if (before)
                before(row, typed);
            // The employment as it stands now, which the card or another workstation may have changed.
            checkRowDates(dates, desk.db.row(sotr::table, employee), row, {{&field, typed}}, caption);
            if (std::ranges::find(dates.past, &field) != dates.past.end())
                checkPast(fromValue<Date>(typed), desk.today(), caption(field));
        });
    }
    return columns;
}

void printDetails(Desk& desk, const DetailRow& detail, const DetailPrint& print, const Row& employee, PrintScope scope)
{
    // The name may have changed on the card since the list opened.
    const Row current = desk.db.first(from(sotr::table).withId(employee.id()));
    const std::vector<PrintedBlock> blocks = printedBlocks(desk, detail, print, current, scope);
    const office::Suite suite = officeSuite(desk);
    const auto make = [&](const office::TemplateFolder& templates) {
        office::Document document =
            suite == office::Suite::Open ? templates.open(office::blankTemplate) : office::Document();
        writeDetailPrint(document, suite, print, blocks, scope);
        return document;
    };
    // A print for everybody is not named after the employee whose list it was made from.
    QString title = print.heading.trimmed();
    if (title.endsWith(':'))
        title.chop(1);
    // A heading "Отпуска: " gives "Отпуска - все сотрудники" for everybody. For one employee it is
    // used as declared, so its own colon and space part it from the name.
    title = scope == PrintScope::Employee ? print.heading + sotr::fullName(current) : title + " - все сотрудники";
    showOwnDocument(desk, title, make, print.storedAs);
}

ChildList detailList(Desk& desk, const DetailList& declaration, const Row& employee, bool editable)
{
    const auto declared = std::make_shared<const DetailList>(declaration);
    Access access = Access::editableIf(editable);
    // The rights are combined with `editable`, and the frame below is given the resulting `edit`,
    // so the reminder pair follows both.
    if (declared->underRights)
        access = access & desk.access(desk.rights.employees);
    ChildList list = ownedBy(*declared->detail, employee[sotr::nfam], access);
    if (declared->byNumber)
        list.rows = list.rows.orderedBy(declared->detail->nn1); // a new row's number follows the last one's
    // The name follows `editable` alone: a list opened as editable but held back by the rights
    // keeps the name without "p".
    list.name = editable ? declared->name : declared->name + "p";
    list.title = declared->title;
    list.columns = checkingDates(desk, declared->columns, declared->detail->dates, employee.id());
    list.logText =
        declared->logSubject + sotr::fullName(employee).trimmed() + " в базе " + desk.settings.basaooo1.trimmed();
    // Every row of the personnel file says in which branch it was added: the reminders read it.
    Values stamp{{declared->detail->nfil, desk.settings.basaooo}};
    if (declared->namesEmployee)
        stamp.push_back({declared->detail->sot, sotr::fullName(employee)});
    // The stamp is fixed when the list opens, while `declared->newRow` is asked again for each new
    // row.
    list.newRow = [declared, employee, stamp] { return declared->newRow ? stamp + declared->newRow(employee) : stamp; };
    list.size = declared->size;
    list.isMaximisable = false;
    list.steps.push_back(detailFrame(desk, declared, employee, access.edit));
    // The declaration's own steps go after the common one, so that they find its parts in the
    // frame.
    list.steps.insert(list.steps.end(), declared->steps.begin(), declared->steps.end());
    return list;
}

void showDetailList(Desk& desk, const DetailList& declared, const Row& employee, bool editable)
{
    showChildList(desk, detailList(desk, declared, employee, editable));
}

} // namespace tarvel::employees
