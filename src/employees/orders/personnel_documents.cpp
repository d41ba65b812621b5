/*
 * Produces an employee's hiring order, dismissal order, labour contract and information sheet. The
 * first three work on the current row of a Selection, which they read anew after each step,
 * because registering and the card's own questions may change it. The setting `pripri` sends both
 * orders to a filled template through showForm; otherwise a built-in form goes to the preview or
 * the printer. CardSteps holds the questions that the calling card can ask, and a step left empty
 * is passed over.
 */
#include "employees/orders/personnel_documents.h"

#include "data/hr.h"
#include "employees/orders/order_dialogs.h"
#include "employees/orders/rules/information_sheet.h"
#include "employees/orders/rules/order_forms.h"
#include "employees/staff/rules/employment_dates.h"
#include "employees/staff/rules/orders.h"
#include "screens/desk.h"
#include "screens/office_output.h"
#include "store/selection.h"
#include "store/waiting.h"
#include "ui/button.h"
#include "ui/controls.h"
#include "ui/editor.h"

namespace tarvel {

namespace {

using namespace sotr;

void run(const std::function<void()>& step)
{
    // A card that offers no such question leaves the step empty, and calling an empty
    // std::function throws.
    if (step)
        step();
}

/// The hire conditions that the printed order needs; a probation of 0 days is none.
bool lacksHireConditions(const Row& employee)
{
    // The texts are trimmed first, so one of blanks alone counts as missing. A single missing
    // condition is enough to ask.
    return employee.text(hara).trimmed().isEmpty() || employee.text(reshim).trimmed().isEmpty()
           || employee.text(prodol).trimmed().isEmpty() || employee[ispit] == 0
           || employee.text(osnov).trimmed().isEmpty();
}

void askNameCasesIfMissing(Selection& employees, const CardSteps& steps)
{
    // The answer isn't checked afterwards: the order goes on to print even if the name cases are
    // still blank.
    if (employees.current().text(rpad).trimmed().isEmpty())
        run(steps.askNameCases);
}

bool showForm(Desk& desk, const QString& title, const QString& templateName, const Row& employee)
{
    // The templates prikt1, prikt8 and trudog all draw on this one set of fields.
    return showFilledTemplate(desk, title, templateName, employees::orderFields(employee, desk.settings.requisites));
}

} // namespace

void hiringOrder(Desk& desk, Selection& employees, const CardSteps& steps)
{
    // When the caller doesn't want the question, the order counts as unregistered and no dialog
    // appears. Cancelling the question ends the whole command.
    const std::optional<Registration> answer = steps.registering == Registering::Asked
                                                   ? nopet(sotr::famer(employees.current(), sotr::Initials::Joined))
                                                   : Registration::Unregistered;
    if (!answer)
        return;
    if (*answer == Registration::Registered) {
        // The block limits AskedWrite to the registration; it has ended before any form or further
        // question comes up.
        const AskedWrite registering;
        employees::registerOrder(desk, employees.currentId(), employees::hiringOrder(employees.current()));
    }
    if (desk.settings.pripri) {
        // The row is read again here, so a number given by the registration is in the title and
        // the form.
        showForm(desk, "Приказ о приеме № " + employees.current().text(nprtru).trimmed(), "prikt1",
                 employees.current());
        return;
    }
    if (lacksHireConditions(employees.current()))
        run(steps.askHireConditions);
    askNameCasesIfMissing(employees, steps);
    // Cancelling here leaves out only the print; a registration made above stands.
    if (const std::optional<Destination> destination = vibprint())
        printReport(employees::hiringOrderForm(employees.current(), desk.settings.requisites), *destination);
}

void dismissalOrder(Desk& desk, Selection& employees, const CardSteps& steps)
{
    if (desk.settings.pripri) {
        showForm(desk, "Приказ об увольнении № " + employees.current().text(npruvol).trimmed(), "prikt8",
                 employees.current());
        return;
    }
    const Date stored = employees.current()[dapruv];
    // A stored order date is proposed again, and without one today is. The card's own question may
    // replace the proposal, and dappr1 then has the last word.
    std::optional<Date> orderDate = stored.isEmpty() ? desk.today() : stored;
    if (steps.askOrderDate)
        orderDate = steps.askOrderDate(*orderDate);
    // The card's question may have been cancelled, which leaves nothing to propose, so dappr1 is
    // asked only when there is a date. Cancelling either one ends the command.
    if (orderDate)
        orderDate = dappr1(*orderDate);
    if (!orderDate)
        return;
    // The order's date is the dismissal order's, held to the hire as a stored one is.
    employees::checkDates(employees.current(), {{dapruv, *orderDate}});
    askNameCasesIfMissing(employees, steps);
    // The chosen date goes into the printed form only; it isn't written to the employee here.
    if (const std::optional<Destination> destination = vibprint())
        printReport(employees::dismissalOrderForm(employees.current(), desk.settings.requisites, *orderDate),
                    *destination);
}

void labourContract(Desk& desk, Selection& employees, Registering registering)
{
    // simplified() also closes the double blank that a missing middle part of the name would
    // leave.
    const QString whom = fullName(employees.current()).simplified();
    const std::optional<Registration> answer =
        registering == Registering::Asked ? nopet1(whom) : Registration::Unregistered;
    if (!answer)
        return;
    if (*answer == Registration::Registered) {
        // A write from the number taken to the journal's entry, the term asked for between them.
        const AskedWrite registering;
        employees::numberContract(desk, employees.currentId());
        // Cancelling this question keeps the stored term, and the contract is still entered in the
        // journal. An empty date is an answer and clears the term. The journal entry comes last,
        // once the number and the term are settled.
        if (const std::optional<Date> term = redoggi(whom, employees.current()))
            employees.write({{sdtru, *term}});
        employees::journalContract(desk, employees.currentId());
    }
    showForm(desk, "Трудовой договор № " + employees.current().text(ndtru).trimmed(), "trudog", employees.current());
}

Item informationPrint(Desk& desk, std::function<Row()> employee)
{
    Editor& layout = input("Печать сведений", 0)
                         .options(numberedChoices({"Основные сведения", "Дополнительные сведения"}))
                         .withoutCaption();
    Editor& toOffice = input(desk.settings.oof ? "в OO Writer" : "в MS Word", false);
    // The button's callback refers to both editors, so the three have to live equally long; they
    // are returned together in one box.
    Button& print = iconButton("printer", "Печать сведений о сотруднике", [&desk, &layout, &toOffice, employee] {
        // Asked for at the click, not when the controls are made, so the print follows the card to
        // whichever employee it shows by then.
        const Row shown = employee();
        // The office document has a single layout and no choice of destination, so `layout` and
        // vibprint matter only further down.
        if (toOffice.get<bool>()) {
            showLines(desk, employees::informationSheet(shown, officeSuite(desk), desk.release));
            return;
        }
        // The employee's own row of this branch, dismissed or not, read afresh: the card's own list stays as it is.
        const std::vector<Row> rows =
            desk.db.rows(from(table).where(nfam == shown[nfam] && !his && ofBranch(desk.settings.upravl)));
        const std::optional<Destination> destination = vibprint();
        if (!destination)
            return;
        // 0 is "Основные сведения", the first choice and the one set at the start; the other one
        // prints karsot1.
        printReport(layout.get<int>() == 0 ? employees::karsot(rows, desk.release)
                                           : employees::karsot1(rows, desk.release),
                    *destination);
    });
    return HBox{layout, toOffice, print};
}

} // namespace tarvel
