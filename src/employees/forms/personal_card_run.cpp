#include "employees/forms/personal_card_run.h"

#include "data/hr.h"
#include "data/hr_card.h"
#include "employees/forms/rules/personal_card_document.h"
#include "employees/orders/order_dialogs.h"
#include "screens/office_output.h"
#include "store/waiting.h"
#include "ui/binding.h"
#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/messages.h"

namespace tarvel::employees {

namespace {

/// The office suite's card replaces the one made last, on any workstation; each user is handed his own copy.
const QString storedCard = "t2.doc";

CardForm cardForm(const Desk& desk)
{
    return desk.settings.lalala ? CardForm::T2GS : CardForm::T2;
}

QString caption(CardForm form)
{
    return form == CardForm::T2GS ? "Личная карточка (Т-2ГС)" : "Личная карточка (Т-2)";
}

/// "znap1": what the user waits for, until he asks not to be told again.
void znap1Notice(Desk& desk, const QString& whom)
{
    Selection shown(desk.db, znap1::table);
    if (shown.current()[znap1::nn])
        return;
    Binding binding(shown, desk.marks());
    Dialog dialog("znap1", "Личная карточка");
    dialog.setContent(VBox{heading("Формируется личная карточка"), label(whom),
                           hint("Документ откроется в офисной программе, когда будет готов.")},
                      {binding.field(znap1::nn, "Больше не показывать"), Stretch{}, dialog.acceptButton("Продолжить")});
    dialog.setPreferredSize(460);
    dialog.run();
}

/// A job coefficient of 0 counts as 1 and is stored so, where the user may edit the employee; one that another
/// program stored as no figure stands.
void repairCoefficient(Desk& desk, const Row& employee)
{
    const Values repaired{{sotr::koef0, 1.0}};
    if (employee[sotr::koef0] != 0 || !mayWriteWorkedOut(employee, {sotr::koef0}, repaired))
        return;
    // Nobody asked for it, and it is put right again at the next card; the card counts it as 1 meanwhile.
    passOver(Unasked::MendedWhenShown, [&] {
        Selection row(desk.db, from(sotr::table).withId(employee.id()), desk.access(desk.rights.employees));
        if (row.mayEditCurrent())
            row.write(repaired);
    });
}

} // namespace

Item personalCardButton(Desk& desk, std::function<Row()> employee)
{
    return button(caption(cardForm(desk)), [&desk, employee] { personalCard(desk, employee()); })
        .withIcon("file-earmark-text");
}

void personalCard(Desk& desk, const Row& shown)
{
    // A box of the edit card, or another workstation, may have changed the row since it was shown.
    const Row employee = desk.db.row(sotr::table, shown.id());
    if (!employee)
        return warn(caption(cardForm(desk)), "Сотрудник не найден: его запись удалена.");
    const QString whom = sotr::fullName(employee).simplified();
    const std::optional<Date> cardDate = vvtedat(whom, employee[sotr::dattru], desk.today());
    if (!cardDate)
        return;
    repairCoefficient(desk, employee);
    znap1Notice(desk, whom);

    const CardRun run{.form = cardForm(desk),
                      .suite = officeSuite(desk),
                      .cardDate = *cardDate,
                      .today = desk.today(),
                      .release = desk.isRelease28() ? Release::V28 : Release::V29};
    CardContent content;
    if (!attempt([&] { content = cardContent(desk.db, desk.db.row(sotr::table, employee.id()), run); }))
        return;
    const auto make = [&content](const office::TemplateFolder& templates) {
        return personalCardDocument(content, templates);
    };
    showOwnDocument(desk, caption(run.form) + " - " + sotr::famer(employee), make, storedCard);
}

} // namespace tarvel::employees
