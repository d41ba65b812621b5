/*
 * Builds an employee's card from the description that cardPages() returns: pages become tabs of
 * two columns, sections become forms, and cells become boxes or special parts. When a box with a
 * rule is left, applying() amends the fields that follow from it. The view card draws the same
 * description over a separate read-only selection, turning parts that have a field into plain
 * boxes, and its orders reach the stored row through m_writable in fillIn(). bringOn() has to take
 * its baseline before a name rule runs, because the declension and the log of a changed surname
 * both start from it.
 */
#include "employees/card.h"

#include "core/error.h"
#include "data/dictionaries.h"
#include "data/hr_card.h"
#include "data/hr_details.h"
#include "employees/employees.h"
#include "employees/forms/full_report_run.h"
#include "employees/forms/personal_card_run.h"
#include "employees/orders/order_dialogs.h"
#include "employees/orders/personnel_documents.h"
#include "employees/personnel_file/positions_held.h"
#include "employees/staff/directories.h"
#include "employees/staff/rules/employment_dates.h"
#include "employees/staff/rules/history.h"
#include "employees/staff/rules/pay.h"
#include "screens/cases.h"

#include <QTabWidget>

namespace tarvel::employees {

using namespace sotr;

namespace {

// The handlers made in part() keep a reference to these sets, not a copy, so the sets have to
// outlive the cards; at namespace scope they do.
const CaseFields nameCases{{&rpad, &dpad, &vpadeg, &tpadeg, &predfio}};
const CaseFields departmentCases{{&rodot, &dodot, &vinotd, &tvorotd, &predotd}};
const CaseFields positionCases{{&roddolsh, &datdolsh, &vindolsh, &tvordolsh, &preddolsh}};

// `what` is joined straight to the name, so it brings its own leading space, as " (изменение
// фамилии)" does.
QString editingLog(const Desk& desk, const Row& employee, const QString& what)
{
    return "редактирование карточки сотрудника " + fullName(employee).trimmed() + what + " в базе "
           + desk.settings.basaooo1.trimmed();
}

/// A small button that belongs to the box before it.
bool standsBeside(Part part)
{
    return part == Part::NameCases || part == Part::DepartmentCases || part == Part::PositionCases || part == Part::Mail
           || part == Part::Site || part == Part::FurtherAllowances || part == Part::RegistrationCheck
           || part == Part::ResidenceCheck;
}

/// The pay that follows from a box of the salary, which its change brings with it.
using PayRule = Values (*)(const Workstation&, const Row&);
// Gives nullptr for a rule that moves no pay, and boxOf() then hooks nothing. The pairs of rule
// and function match those in applying(), which writes them when the box is left, so a change here
// belongs there too.
PayRule payFollowing(Rule rule)
{
    switch (rule) {
    case Rule::Salary:
    case Rule::RateShare: return afterSalary;
    case Rule::MainPercent: return afterMainPercent;
    case Rule::MainAmount: return afterMainAmount;
    default: return nullptr;
    }
}

} // namespace

EmployeeCard::EmployeeCard(Desk& desk, Selection& employees, Selection* writable)
    : Card(desk, employees, CardName("kartso", "1", ""), "Карточка Сотрудника"),
      m_captions(std::make_unique<Selection>(desk.db, from(namnad::table), Access::editableIf(isEditing()))),
      m_writable(writable)
{
    std::vector<Tab> tabs;
    // An empty viewTitle falls back on the title. The education page has one, so it is
    // "Образование" when viewed and "Образование и Воинский учет" when edited.
    for (const Page& described : cardPages())
        tabs.push_back(
            {isEditing() || described.viewTitle.isEmpty() ? described.title : described.viewTitle, page(described)});
    const Tabs pages(tabs);
    // The cast gives null for any other kind of widget, so the connection below rests on Tabs
    // being built on a QTabWidget.
    auto* widget = qobject_cast<QTabWidget*>(pages.widget());
    // Another workstation may have changed the row meanwhile.
    connect(widget, &QTabWidget::currentChanged, this,
            [this] { passOver(Unasked::ReadAgainWhenFree, [this] { rows().reread(); }); });
    setContent(pages, footer());
    setPreferredSize(1260);

    // The title is renewed on each call, the baseline only when the row id changes. Taking it
    // again for the same row would overwrite the old surname, and the Surname rule would then find
    // no change to log.
    fields().follow([this](const Row& employee) {
        setWindowTitle(cardTitle(employee));
        if (employee.id() != m_shown)
            bringOn(employee);
    });
    // Runs the rule of the birth date on opening, without waiting for its box to be left. It
    // stands in the constructor, so it covers the row the card opens on.
    if (isEditing()) {
        attempt([this] { rows().amend(afterBirthDate(this->desk(), row())); });
        focus(tn);
    }
}

// applying() moves m_named on after each declension but leaves m_surname alone. A surname changed
// from A to B is therefore logged, while one typed back to A is not.
void EmployeeCard::bringOn(const Row& employee)
{
    m_shown = employee.id();
    m_named = employee;
    m_surname = employee.text(family).trimmed();
}

Item EmployeeCard::page(const Page& page)
{
    const auto column = [this](const std::vector<Section>& sections) {
        Items items;
        for (const Section& each : sections)
            items.push_back(section(each));
        items.push_back(Stretch{});
        return VBox(items);
    };
    return Halves(column(page.left), column(page.right));
}

Item EmployeeCard::section(const Section& section)
{
    std::vector<Items> lines;
    for (const Line& line : section.lines) {
        Items items;
        Editor* last = nullptr;
        // A copy, because cardPages() hands out one shared constant description and the view card
        // changes the part: Gender, which carries the field pol, becomes Part::Box here.
        for (Cell each : line) {
            if (!isEditing() && each.field)
                each.part = Part::Box;
            // The small button hangs on the box and takes no place in `items`, so the surname with
            // its "Падежи" counts as one item below.
            if (last && standsBeside(each.part)) {
                last->beside(cell(each));
                continue;
            }
            if (each.part == Part::Box) {
                last = &boxOf(each);
                // `last` stays the bare box even when the item is wrapped for the release, since a
                // following button needs the Editor itself.
                items.push_back(each.newerOnly ? inReleaseIf(!desk().isRelease28(), *last) : Item(*last));
            } else {
                last = nullptr;
                items.push_back(cell(each));
            }
        }
        // The first box keeps the caption column; the others follow it with their captions before them. A line of
        // buttons and scans goes on underneath where the window is too narrow for it.
        const bool firstIsBox = line.front().part == Part::Box || (!isEditing() && line.front().field);
        // One item stays as it is; more are folded into two, so the form gets a caption column and
        // one row. The passport's series, number and issue date become the series box, then a row
        // with the other two and a stretch.
        if (!firstIsBox && line.front().part != Part::Photo)
            items = {Flow(items)};
        else if (items.size() > 1)
            items = {items.front(), HBox(Items(items.begin() + 1, items.end()) + Items{Stretch{}})};
        lines.push_back(items);
    }
    const Form form(lines);
    return section.heading.isEmpty() ? Item(form) : Group(section.heading, form);
}

Item EmployeeCard::cell(const Cell& cell)
{
    // Part::Records needs `records` to be set, as it is dereferenced unchecked; the helper
    // records() sets it.
    const Item made = cell.part == Part::Box       ? Item(boxOf(cell))
                      : cell.part == Part::Records ? recordsButton(*this, *cell.records)
                                                   : part(cell.part);
    return cell.newerOnly ? inReleaseIf(!desk().isRelease28(), made) : made;
}

// The hooks set here may outlive `cell`, which section() passes as a loop-local copy. They
// therefore capture the rule, the caption or the field object it points to, and not the cell.
Editor& EmployeeCard::boxOf(const Cell& cell)
{
    // On release 28 the pension number has one caption for both kinds of card. Elsewhere
    // viewCaption counts only when viewing: mob reads "Тел. моб." when edited and "Телефон
    // мобильный" when viewed.
    const QString caption = cell.field == &npens && desk().isRelease28() ? "№пенс.страх.св-ва"
                            : isEditing() || cell.viewCaption.isEmpty()  ? cell.caption
                                                                         : cell.viewCaption;
    Editor& box = field(*cell.field, caption);
    if (cell.captionHidden)
        box.withoutCaption();
    if (cell.decimals)
        box.decimals(*cell.decimals);
    if (cell.letters > 0)
        box.wide(cell.letters);
    if (cell.locked)
        box.locked();
    if (const Pick pick = pickerOf(cell))
        box.pickedBy(pick);
    if (cell.rule == Rule::Rate || cell.rule == Rule::RateShare)
        box.onClick([this] { rows().amend(defaultRate(desk(), row())); });
    if (isEmploymentDate(*cell.field))
        box.checkedBy([this, &field = *cell.field](const Value& typed) {
            // The typed value goes along separately as the one to be written, next to the row it
            // is checked against.
            checkEmploymentDates(desk().db, row(), {{&field, typed}});
        });
    if (cell.rule == Rule::BirthDate)
        box.checkedBy([this](const Value& typed) {
            checkBirthDate(fromValue<Date>(typed), desk().today());
            checkEmploymentDates(desk().db, row(), {{&drosh, typed}});
        });
    if (cell.rule == Rule::Past)
        box.checkedBy([this, caption = cell.caption](const Value& typed) {
            checkPast(fromValue<Date>(typed), desk().today(), caption);
        });
    if (const PayRule pay = payFollowing(cell.rule))
        box.followedBy([&ws = desk(), pay](const Row& employee) { return pay(ws, employee); });
    if (cell.rule != Rule::None)
        box.onDone(applying(cell.rule));
    // Judged again whenever the card follows a row, so the box of dfam comes and goes as isWoman
    // answers for the employee shown.
    if (const auto shownFor = cell.shownFor)
        fields().follow([&box, shownFor](const Row& employee) { box.setVisible(shownFor(employee)); });
    return box;
}

Pick EmployeeCard::pickerOf(const Cell& cell)
{
    // Department and position are recognised by their field, before the picker is looked at,
    // because their cells are declared without one.
    if (isDepartment(cell))
        return spstpod(desk());
    if (isPosition(cell))
        return spdoll(desk());
    if (!cell.picker)
        return {};
    if (cell.picker->list == &vusl)
        return spvus(desk());
    // The cast is unchecked, so a cell with a picker has to point to a Field<QString>.
    return namePick(desk(), *cell.picker, static_cast<const Field<QString>&>(*cell.field));
}

Action EmployeeCard::applying(Rule rule)
{
    return [this, rule] {
        const Desk& ws = desk();
        // Read when the box is left, not when the handler is made, so the handler serves whichever
        // employee the card has stepped to.
        const Row employee = row();
        // A change of the sex declines the names as it is written, kept for a busy file or not.
        const Row named = m_named.with({{pol, employee[pol]}});
        switch (rule) {
        case Rule::None: return;
        case Rule::Surname:
            rows().amend(afterName(ws, employee, named));
            // The next change is compared with the row as just declined. Without this step a
            // second correction would be measured from the names before the first one.
            m_named = row();
            if (row().text(family).trimmed() != m_surname)
                desk().log(editingLog(ws, row(), " (изменение фамилии)"));
            return;
        case Rule::Name:
            rows().amend(afterName(ws, employee, named));
            m_named = row();
            return;
        case Rule::BirthDate: return rows().amend(afterBirthDate(ws, employee));
        case Rule::HireDate: return rows().amend(afterHireDate(ws, employee));
        case Rule::Salary: return rows().amend(afterSalary(ws, employee));
        // Nothing follows on leaving these two: the rate is filled by the click hooked in boxOf(),
        // and a past date is only checked.
        case Rule::Rate:
        case Rule::Past: return;
        case Rule::RateShare: return rows().amend(afterSalary(ws, employee));
        case Rule::MainPercent: return rows().amend(afterMainPercent(ws, employee));
        case Rule::MainAmount: return rows().amend(afterMainAmount(ws, employee));
        }
    };
}

Item EmployeeCard::part(Part part)
{
    // With a nominative field the dialog declines that field. Without one the nominative is the
    // full name, which editNameCases() composes from the row, and `name` is not used.
    const auto cases = [this](const QString& name, const CaseFields& forms, const Field<QString>* nominative) {
        const auto open = [this, name, &forms, nominative] {
            if (nominative)
                editCases(rows(), name, *nominative, forms);
            else
                editNameCases(rows());
        };
        return editOnly(button("Падежи", open));
    };
    switch (part) {
    // cell() handles boxes and record lists before it comes here, so both of these cases end in an
    // empty item.
    case Part::Box: break;
    case Part::Gender: return genderChoice(*this);
    case Part::NameCases: return cases("padeg", nameCases, nullptr);
    case Part::DepartmentCases: return cases("padegot", departmentCases, &spod);
    case Part::PositionCases: return cases("padegdol", positionCases, &doltru);
    case Part::Mail: return mailButtons(*this);
    case Part::Site: return siteButton(*this);
    case Part::Photo: return photo(*this);
    case Part::Dismissal: return dismissal(*this);
    case Part::Legend: return legend(" -  Поля с заполнением из справочников", {});
    case Part::AddressCopy: {
        const QString caption = desk().isRelease28() ? "--> По месту регистрации" : "->По месту регистрации";
        const auto copy = [this] { rows().amend(actualAddressAsRegistered(desk(), row())); };
        return editOnly(button(caption, copy));
    }
    case Part::RegistrationCheck:
    case Part::ResidenceCheck: return addressCheck(*this, part == Part::RegistrationCheck);
    case Part::Scan1: return scanButton(*this, 1);
    case Part::Scan2: return scanButton(*this, 2);
    case Part::Scan3: return scanButton(*this, 3);
    case Part::Scan4: return scanButton(*this, 4);
    case Part::Scan5: return scanButton(*this, 5);
    case Part::AllowanceCaption: return allowanceCaption(*this);
    case Part::FurtherAllowances: return button("+", [this] { dopnad(*this); }).withTip("Дополнительные надбавки");
    case Part::Union: return unionChoice(*this);
    case Part::HireDetails: return button("Дополнительно", [this] { vvdop(desk(), rows()); });
    case Part::ServiceCalculation: return editOnly(button("Расчет стажа", [this] { rassta(*this); }));
    case Part::JobDescription: return editOnly(officeFilesButton(*this, part));
    case Part::FurtherDocuments: return officeFilesButton(*this, part);
    case Part::Records: break;
    case Part::DismissalOrder:
        return button("Увольнение (Т-8)", [this] { dismissalOrder(desk(), rows(), orderSteps()); });
    case Part::HiringOrder: return button("Прием (Т-1)", [this] { hiringOrder(desk(), rows(), orderSteps()); });
    case Part::LabourContract:
        return button("Трудовой  договор", [this] { labourContract(desk(), rows(), orderSteps().registering); });
    }
    return {};
}

CardSteps EmployeeCard::orderSteps()
{
    if (isEditing())
        return {.askHireConditions = [this] { vvdop(desk(), rows()); },
                .askNameCases = [this] { editNameCases(rows()); }};
    // The view card may not register an order, and what the order lacks is asked for through
    // fillIn(), not on the card's own read-only rows.
    return {.registering = Registering::Never,
            .askHireConditions = [this] { fillIn([this](Selection& rows) { vvdop(desk(), rows); }); },
            .askNameCases = [this] { fillIn(editNameCases); },
            .askOrderDate = dappr};
}

void EmployeeCard::fillIn(const std::function<void(Selection&)>& step)
{
    // A saved version is never changed, nor is anything by whoever may not edit the employees: the order goes on
    // with what is stored.
    const Row shown = row();
    // The order of the tests matters: the pointer is tested before use, and mayEditCurrent()
    // speaks of the current row, so the move has to come first.
    if (!m_writable || shown[his] || !m_writable->moveToRow(shown.id()) || !m_writable->mayEditCurrent())
        return;
    step(*m_writable);
    // The step wrote through another selection; without rereading, the order would go on with the
    // card's old values.
    rows().reread();
}

Items EmployeeCard::footer()
{
    const auto logText = [this](const Row& employee) {
        return isEditing() ? editingLog(desk(), employee, {})
                           : "просмотр карточки сотрудника " + fullName(employee).trimmed() + " в базе "
                                 + desk().settings.basaooo1.trimmed();
    };
    return {
        stepButtons(logText), Stretch{},
        // The documents go under the print group where the card is narrow.
        Flow{informationPrint(desk(), [this] { return row(); }), personalCardButton(desk(), [this] { return row(); }),
             fullReportButton(desk(), [this] { return row(); })},
        Stretch{}, editOnly(button("Ввод", [this] { save(); }).writes().withIcon("check-lg")), viewOnly(closeButton())};
}

void EmployeeCard::editNameCases(Selection& employees)
{
    editCases(employees, "padeg", [](const Row& employee) { return fullName(employee).trimmed(); }, nameCases);
}

void EmployeeCard::askNameCasesIfMissing(const Field<QString>& nameCase)
{
    // In the view card the question goes through fillIn() and may be passed over, so the case can
    // still be empty afterwards.
    if (const CardSteps steps = orderSteps(); steps.askNameCases && row().text(nameCase).trimmed().isEmpty())
        steps.askNameCases();
}

void EmployeeCard::save()
{
    notice("База сотрудников обновляется - ЖДИТЕ!", 0.5);
    // The boxes have already written their values, so the history row is taken from the row as
    // stored now. accept() comes last: if saving the history throws, the card is not closed by it.
    rows().reread();
    saveHistory(desk(), row());
    accept();
}

void kartso1(Desk& desk, Selection& employees)
{
    EmployeeCard(desk, employees).run();
}

void kartso(Desk& desk, Selection& employees)
{
    // The same rows, in the same order, none of which this card changes.
    Selection shown(desk.db, employees.query(), Access::readOnly());
    shown.moveToRow(employees.currentId());
    EmployeeCard(desk, shown, &employees).run();
    // The card steps through its own selection, so the caller's list is moved to the employee who
    // was on show last.
    employees.moveToRow(shown.currentId());
}

} // namespace tarvel::employees
