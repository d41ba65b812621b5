/*
 * Shows the transfers of one employee in a detail list and adds two actions to it: entering a new
 * transfer and producing its order. spperev assembles the list from the columns, the print layout
 * and the buttons, and showDetailList runs it. The button callbacks carry the employee's id, not
 * the row, so printTransferOrder reads the person afresh at each press. addTransfer creates the
 * row first and fills it afterwards, through the vacancy picker and the dialog. The editable flag
 * travels from spperev down to the printing, where it decides whether an order may be registered.
 */
#include "employees/personnel_file/transfers.h"

#include "data/hr_card.h"
#include "data/hr_details.h"
#include "data/hr_directories.h"
#include "employees/orders/order_dialogs.h"
#include "employees/orders/rules/order_forms.h"
#include "employees/personnel_file/transfer_dialog.h"
#include "employees/staff/detail_list.h"
#include "employees/staff/directories.h"
#include "employees/staff/pickers.h"
#include "employees/staff/rules/orders.h"
#include "employees/staff/vacancies.h"
#include "screens/office_output.h"
#include "store/waiting.h"
#include "ui/button.h"
#include "ui/editor.h"

namespace tarvel::employees {

using namespace perev;

namespace {

// Shared by every opening of the list; transferColumns binds it to vidper, so a picked kind goes
// into the transfer's own field.
const NamePicker spprv{"spprv", "Справочник видов перевода", &prv, "Вид перевода"};

Columns transferColumns(Desk& desk)
{
    // Makes a column with an explicit width in letters; the bare Column entries below keep the
    // default width.
    const auto typed = [](const AnyField& field, const char* header, int letters) {
        return Column{field, header}.wide(letters);
    };
    // The kind, the new department and the new position open a picker on a click. The old side has
    // no picker, since appendTransfer fills it when the row is created.
    return {Column{detail.nn1, "№пп"}.wide(4).locked(),
            typed(vidper, "Вид перевода", 12).pickedBy(namePick(desk, spprv, vidper), Gesture::Click),
            Column{dperev, "Дата перевода"},
            Column{srokper, "Срок перевода"},
            typed(svperev, "Причина перевода", 20),
            typed(npri, "№ приказа", 9),
            Column{dapri, "Дата приказа"},
            typed(osnov, "Основание", 20),
            typed(oldotd, "Старый отдел", 18),
            typed(newotd, "Новый отдел", 18).pickedBy(spstpod8(desk, {{newotd, spstpod::nam}}), Gesture::Click),
            typed(olddol, "Старая должность", 18),
            typed(newdol, "Новая должность", 18).pickedBy(spdoll8(desk, {{newdol, spdoll::nam}}), Gesture::Click),
            typed(oldokl, "Старый оклад", 11),
            typed(oldnpro, "Старая надбавка 1 %", 6),
            typed(oldnrub, "Старая надбавка 1 руб.", 11),
            typed(oldnpro1, "Старая надбавка 2 %", 6),
            typed(oldnrub1, "Старая надбавка 2 руб.", 11),
            typed(oldnpro2, "Старая надбавка 3 %", 6),
            typed(oldnrub2, "Старая надбавка 3 руб.", 11),
            typed(oldktu, "Старый КТУ", 5),
            typed(newokl, "Новый оклад", 11),
            typed(nnadpro, "Надбавка 1 %", 6),
            typed(nnadrub, "Надбавка 1 руб.", 11),
            typed(nnadpro1, "Надбавка 2 %", 6),
            typed(nnadrub1, "Надбавка 2 руб.", 11),
            typed(nnadpro2, "Надбавка 3 %", 6),
            typed(nnadrub2, "Надбавка 3 руб.", 11),
            typed(newktu, "КТУ", 5)};
}

DetailPrint transferPrint()
{
    // Puts two fields into one printed cell. The comma is added unconditionally, so it stays even
    // when the number or the date has no text.
    const auto order = [](const Row& row) { return printedText(npri)(row) + ", " + printedText(dapri)(row); };
    return {.heading = "Сведения о переводах сотрудника: ",
            .columns = {{"№пп", printedText(detail.nn1), 20},
                        {"Информация о переводе", printedText(svperev), 150},
                        {"Дата перевода", printedText(dperev), 50},
                        {"№ приказа, дата", order, 50},
                        {"Основание", printedText(osnov), 150},
                        {"Срок перевода", printedText(srokper), 50}},
            .shifts = {-800, 0, -200, -400, 400},
            .storedAs = "perev.doc"};
}

/// The add step: the old side at once, the new one from a vacancy or the dialog, then what the transfer changes.
void addTransfer(Desk& desk, RecordList& list, RowId employee, bool ontoVacancy)
{
    Selection& rows = list.rows();
    // The row exists before the user is asked anything, because the vacancy step and the dialog
    // both write into it by its id or as the current row. Leaving either of them does not remove
    // it.
    const RowId transfer = rows.appendBy([&] { return appendTransfer(desk, employee); });
    if (ontoVacancy) {
        // Backing out of the vacancy picker ends the whole step: the dialog is not opened and
        // carryOut is not reached.
        const std::optional<RowId> vacancy = vibvakan1(desk);
        if (!vacancy) {
            list.setFocus();
            return;
        }
        takeVacancy(desk, transfer, *vacancy);
    }
    // vvdop3 writes into whichever row is current in the selection, so the new transfer must be
    // made current before the call.
    rows.moveToRow(transfer);
    // An empty result means that the dialog was cancelled; then nothing outside the transfer's own
    // row is changed.
    if (const std::optional<TransferOutcomes> outcomes = vvdop3(desk, rows, employee))
        carryOut(desk, transfer, employee, *outcomes);
    list.setFocus();
}

/// "Перевод (Т-5)" on the current row. The read-only list produces the order without registering it.
void printTransferOrder(Desk& desk, Selection& rows, RowId employee, bool editable)
{
    const RowId transfer = rows.currentId();
    if (!transfer)
        return;
    const Row person = desk.db.row(sotr::table, employee);
    // Set only when this very call has registered an order; it decides further down whether the
    // user is asked for a destination.
    bool registered = false;
    if (editable) {
        // No answer abandons the action altogether, while any answer other than Registered goes on
        // to produce the order without registering it.
        const std::optional<Registration> answer = nopet(sotr::fullName(person).simplified());
        if (!answer)
            return;
        if (*answer == Registration::Registered) {
            // Lives until the end of this block, so it spans both the date check and the
            // registration.
            const AskedWrite registering;
            // No order is registered for a transfer that cannot stand.
            checkTransferDates(person, desk.db.row(table, transfer));
            registerOrder(desk, transfer, transferOrder(person, npri, dapri));
            registered = true;
        }
    }
    // Read after the registration, so that the order is produced from the row as the registration
    // left it.
    const Row row = desk.db.row(table, transfer);
    // With this setting on, the order goes into a template and the function ends here, so no
    // destination is asked for even after a registration.
    if (desk.settings.pripri) {
        showFilledTemplate(desk, "Приказ о переводе № " + row.text(npri).trimmed(), "prikt5",
                           transferFields(person, row, desk.settings.requisites));
        return;
    }
    // Preview stands unless an order has just been registered. Cancelling the question about the
    // destination then stops the output only: the registration made above remains.
    Destination destination = Destination::Preview;
    if (registered) {
        const std::optional<Destination> chosen = vibprint();
        if (!chosen)
            return;
        destination = *chosen;
    }
    printReport(transferOrderForm(person, row, desk.settings.requisites), destination);
}

// The input and the adding step exist only in an editable list; the print button is there in both
// modes.
Items transferButtons(Desk& desk, RecordList& list, const Row& employee, bool editable)
{
    Items buttons;
    if (editable) {
        Editor& ontoVacancy = input("на базе вакансии", false);
        // The input is captured by reference and read when a row is added, so its value at that
        // moment counts, not the one at building time. The employee's id is copied, because the
        // row reference need not outlive this call.
        list.setAdding(
            [&desk, &list, &ontoVacancy, id = employee.id()] { addTransfer(desk, list, id, ontoVacancy.get<bool>()); });
        buttons.push_back(ontoVacancy);
    }
    buttons.push_back(button("Перевод (Т-5)", [&desk, &list, id = employee.id(), editable] {
                          printTransferOrder(desk, list.rows(), id, editable);
                      }).withIcon("printer"));
    return buttons;
}

} // namespace

// Both modes share this one description of the list; the buttons callback keeps its own copy of
// the flag for later presses.
void spperev(Desk& desk, const Row& employee, bool editable)
{
    DetailList transfers{
        .name = "spperev",
        .title = "Сведения о переводе",
        .detail = &detail,
        .columns = transferColumns(desk),
        .logSubject = "переводы сотрудника ",
        .print = transferPrint(),
        .buttons = [&desk, editable](RecordList& list,
                                     const Row& whose) { return transferButtons(desk, list, whose, editable); },
        .steps = {withNote("* Сведения о переводах сотрудников за период можно получить в статистических отчетах")},
        // Both sides of a transfer have many columns: the list takes most of the screen.
        .size = {1300, 560},
    };
    showDetailList(desk, transfers, employee, editable);
}

} // namespace tarvel::employees
