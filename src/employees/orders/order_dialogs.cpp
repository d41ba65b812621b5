/*
 * Builds the small dialogs that come before an order, a contract or a personal card, and hands the
 * choice back as an optional. Each function puts its dialog together, runs it and reads the answer
 * only after it was accepted. Where two buttons accept, their callbacks store which one was
 * pressed; where a value is typed, it is read from the editor afterwards. askRegistration and
 * askDate hold the common part of the dialogs that differ only in their texts.
 */
#include "employees/orders/order_dialogs.h"

#include "data/hr.h"
#include "employees/staff/rules/employment_dates.h"
#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/editor.h"
#include "ui/layout.h"

namespace tarvel {

namespace {

std::optional<Registration> askRegistration(const QString& name, const QString& title, const QString& document,
                                            const QString& whom)
{
    std::optional<Registration> answer;
    Dialog dialog(name, title);
    // Makes one callback for each accepting button: it notes the choice and returns true, which
    // lets the dialog close as accepted. It holds a reference to `answer`, which is sound because
    // the dialog is run and left within this function.
    const auto choosing = [&answer](Registration chosen) {
        return [&answer, chosen] {
            answer = chosen;
            return true;
        };
    };
    dialog.setContent(VBox{heading(document), label(whom),
                           hint("Зарегистрированный документ получает новый номер и "
                                "запись в журнале")},
                      {dialog.acceptButton("Зарегистрировать и сформировать", choosing(Registration::Registered)),
                       dialog.acceptButton("Только сформировать", choosing(Registration::Unregistered)),
                       dialog.closeButton("Отмена")});
    if (!dialog.run())
        return std::nullopt;
    return answer;
}

} // namespace

std::optional<Registration> nopet(const QString& whom)
{
    return askRegistration("nopet", "Приказ", "Зарегистрировать приказ?", whom);
}

std::optional<Registration> nopet1(const QString& whom)
{
    return askRegistration("nopet1", "Трудовой договор", "Зарегистрировать трудовой договор?", whom);
}

std::optional<Destination> vibprint()
{
    std::optional<Destination> answer;
    Dialog dialog("vibprint", "Печать");
    // As in askRegistration, both buttons accept, so the result of run() alone could not tell the
    // preview from the printer.
    const auto choosing = [&answer](Destination chosen) {
        return [&answer, chosen] {
            answer = chosen;
            return true;
        };
    };
    dialog.setContent(VBox{heading("Куда вывести документ?")},
                      {dialog.acceptButton("Просмотр", choosing(Destination::Preview)),
                       dialog.acceptButton("Принтер", choosing(Destination::Printer)), dialog.closeButton("Отмена")});
    if (!dialog.run())
        return std::nullopt;
    return answer;
}

namespace {

// The accepting button has no condition of its own here, so an emptied box is not turned down as
// in vvtedat. A caller has to tell an optional that holds the empty date from no answer at all.
std::optional<Date> askDate(const QString& name, const QString& title, const QString& question, Date proposed)
{
    Editor& date = input("Дата приказа", proposed);
    Dialog dialog(name, title);
    dialog.setContent(VBox{heading(question), Form{{date}}},
                      {dialog.acceptButton("Ввод"), dialog.closeButton("Отмена")});
    if (!dialog.run())
        return std::nullopt;
    return date.get<Date>();
}

} // namespace

std::optional<Date> dappr(Date proposed)
{
    return askDate("dappr", "Приказ", "Дата приказа", proposed);
}

std::optional<Date> dappr1(Date proposed)
{
    return askDate("dappr1", "Приказ об увольнении", "Дата приказа об увольнении", proposed);
}

std::optional<Date> vvtedat(const QString& whom, Date hired, Date today)
{
    Editor& date = input("Дата составления", hired.isEmpty() ? today : hired);
    // Puts today over whatever is typed, even a text that is no date: taking that over first would refuse it.
    Button& now = button("Сегодня", [&date, today] { date.set(today); }).cancelling();
    Dialog dialog("vvtedat", "Личная карточка");
    // The accepting callback returns false for an empty date, which keeps the dialog open, so the
    // caller gets either a real date or nothing. Without a hire date the box starts at today and
    // the hint says that none is given.
    dialog.setContent(
        VBox{heading("Дата составления личной карточки"), label(whom), Form{{date, now}},
             hint(hired.isEmpty() ? QString("Дата приема не указана") : "Дата приема: " + hired.printed())},
        {dialog.acceptButton("Ввод", [&date] { return !date.get<Date>().isEmpty(); }), dialog.closeButton("Отмена")});
    if (!dialog.run())
        return std::nullopt;
    return date.get<Date>();
}

std::optional<Date> redoggi(const QString& whom, const Row& employee)
{
    Editor& until = input("Срок договора", employee[sotr::sdtru]);
    Dialog dialog("redoggi", "Трудовой договор");
    dialog.setContent(VBox{heading("Срок трудового договора"), label(whom), Form{{until}},
                           hint("Оставьте дату пустой для договора без срока")},
                      {dialog.acceptButton("Ввод",
                                           [&] {
                                               // The result of checkDates isn't looked at: it
                                               // refuses by throwing, which skips the `return true`
                                               // and so the closing of the dialog. The typed term
                                               // is checked in place of the stored one, against the
                                               // employee's other dates.
                                               employees::checkDates(employee, {{sotr::sdtru, until.get<Date>()}});
                                               return true;
                                           }),
                       dialog.closeButton("Отмена")});
    if (!dialog.run())
        return std::nullopt;
    return until.get<Date>();
}

} // namespace tarvel
