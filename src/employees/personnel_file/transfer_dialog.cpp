/*
 * Runs the dialog for a transfer's new side and returns which outcomes the user has ticked. The
 * fields are bound to the current row of `transfers`; their checks and sums go through the rules
 * in transfers.h, with the employee read from the database each time. The outcomes are only
 * returned here: carrying them out is left to the caller.
 */
#include "employees/personnel_file/transfer_dialog.h"

#include "core/error.h"
#include "data/hr_details.h"
#include "data/hr_directories.h"
#include "employees/staff/directories.h"
#include "employees/staff/rules/employment_dates.h"
#include "employees/staff/rules/pay.h"
#include "screens/desk.h"
#include "ui/binding.h"
#include "ui/dialog.h"
#include "ui/editor.h"
#include "ui/layout.h"

namespace tarvel::employees {

using namespace perev;

std::optional<TransferOutcomes> vvdop3(Desk& desk, Selection& transfers, RowId employee)
{
    Binding row(transfers, desk.marks());
    // A function and not a stored row, so every check and sum sees the employee as he is at that
    // moment, even if he changes while the dialog is open.
    const auto person = [&desk, employee] { return desk.db.row(sotr::table, employee); };
    // As on the card: the salary moves every amount, a percent its own, and a typed amount stands.
    const auto amounts = [&desk, person](std::optional<int> only) {
        return [&desk, person, only](const Row& transfer) { return transferAmounts(desk, person(), transfer, only); };
    };
    // Works the amounts out from the current row and writes them to it: all three after the
    // salary, one after its percent. Does nothing when the selection has no current row.
    const auto recount = [&transfers, amounts](std::optional<int> only) {
        if (const Row transfer = transfers.current())
            transfers.write(amounts(only)(transfer));
    };

    // The typed date is checked together with the row's other date before it is stored, so a
    // transfer date after the end already entered can be refused at once. The field is captured by
    // its address, as transferDateCaption and the check tell fields apart by identity.
    const auto dated = [&](const Field<Date>& field) -> Editor& {
        return row.field(field, transferDateCaption(field))
            .checkedBy([&transfers, person, date = &field](const Value& typed) {
                checkRowDates(detail.dates, person(), transfers.current(), {{date, typed}}, transferDateCaption);
            });
    };
    Editor& salary = row.field(newokl, "Оклад").wide(14).followedBy(amounts(std::nullopt)).onDone([recount] {
        recount(std::nullopt);
    });
    std::vector<Items> lines{
        {dated(dperev), dated(srokper)},
        {row.field(newotd, "Новый отдел").pickedBy(spstpod8(desk, {{newotd, spstpod::nam}}))},
        {row.field(newdol, "Новая должность").pickedBy(spdoll8(desk, {{newdol, spdoll::nam}}))},
        {salary},
    };
    // The amount's own box has no follow-up, so typing there changes neither the percent nor the
    // other amounts. It stays until its percent or the salary is entered again: with 20,000 and 10
    // percent the amount is 2,000, and 2,500 typed over it holds until then.
    for (int at = 0; at < int(newAllowances().size()); ++at) {
        const QString name = newAllowanceCaption(at);
        lines.push_back(
            {row.field(newAllowances()[at].percent, name + " %").wide(6).followedBy(amounts(at)).onDone([recount, at] {
                 recount(at);
             }),
             row.field(newAllowances()[at].amount, name + " руб.").wide(14)});
    }
    lines.push_back({row.field(newktu, "КТУ").wide(7)});
    // A total that is no figure shows as the bound that is true of it, or as nothing where a part cannot be read.
    lines.push_back({row.computed({"Оклад с надбавками", Kind::Amount, [&desk, person](const Row& transfer) {
                                       // Three cases: an unreadable part shows nothing, a total
                                       // that can be written shows as money, and any other shows
                                       // as the text of its Sum.
                                       const std::optional<Sum> total = transferTotal(desk, person(), transfer);
                                       if (!total)
                                           return Value(QString());
                                       if (const std::optional<Money> written = writableTotal(*total))
                                           return toValue(*written);
                                       return Value(total->text());
                                   }})});

    Editor& applies = input("Применить к сотруднику", false);
    Editor& vacancy = input("Старую должность сделать вакансией", false);
    Editor& period = input("Добавить период в оклады", false);
    // Decides whether "Ввод" may close the dialog. The dates are checked whatever is ticked, while
    // the new department, position and salary are demanded only when the transfer is to be
    // applied; without that tick they may stay empty.
    const auto ready = [&transfers, &applies, person] {
        const Row transfer = transfers.current();
        checkTransferDates(person(), transfer);
        if (applies.get<bool>()
            && (transfer.text(newotd).trimmed().isEmpty() || transfer.text(newdol).trimmed().isEmpty()))
            throw Error("Укажите новый отдел и новую должность, чтобы применить перевод к сотруднику.");
        // Applied, a salary left at nothing would take the employee's own away with no word.
        if (applies.get<bool>() && transfer.readsAsStored({newokl}) && transfer[newokl].isZero())
            throw Error("Укажите новый оклад, чтобы применить перевод к сотруднику.");
        return true;
    };

    Dialog dialog("vvdop3", "Перевод - " + sotr::famer(person()));
    dialog.setContent(VBox{Form(lines), Group{"После перевода", VBox{applies, vacancy, period}}},
                      {dialog.acceptButton("Ввод", ready), dialog.closeButton("Отмена")});
    // Nullopt means that the dialog was left without "Ввод". That differs from outcomes with
    // nothing ticked, where the transfer was accepted but is to change nothing else.
    if (!dialog.run())
        return std::nullopt;
    return TransferOutcomes{
        .applied = applies.get<bool>(), .vacancy = vacancy.get<bool>(), .period = period.get<bool>()};
}

} // namespace tarvel::employees
