#include "employees/vacations/vacations.h"

#include "data/hr_card.h"
#include "data/hr_details.h"
#include "data/hr_record.h"
#include "data/hr_vacations.h"
#include "data/settings.h"
#include "employees/orders/row_orders.h"
#include "employees/staff/detail_list.h"
#include "employees/vacations/leave_order.h"
#include "employees/vacations/rules/vacation_balance.h"
#include "employees/vacations/rules/vacation_list.h"
#include "employees/vacations/rules/vacations.h"
#include "employees/vacations/vacation_directories.h"
#include "ui/binding.h"
#include "ui/dialog.h"

namespace tarvel::employees {

using namespace otpusk1;

namespace {

/// Without a regime of the directory's, the days that the program starts with.
constexpr int usualYearlyDays = 28;

/// Leaving a start, a day count or the additional kind brings the row's dates up to date, changed or not.
Totals recalculated(Desk& desk)
{
    return [&desk](const Row& vacation) { return recalculatedRow(vacation, Holidays::of(desk.db), desk.release); };
}

Pick recalculating(Desk& desk)
{
    return [recalculate = recalculated(desk)](Selection& rows) { rows.write(recalculate(rows.current())); };
}

Pick endingWorkingYear()
{
    return [](Selection& rows) { rows.write({{period2, workingYearEnd(rows.current()[period1])}}); };
}

Columns vacationColumns(Desk& desk)
{
    Column additionalKind =
        Column{dop3, "Вид дополнительного отпуска"}.wide(13).pickedBy(vidott(desk, dop3, neop1), Gesture::DoubleClick);
    if (!desk.isRelease28())
        additionalKind = std::move(additionalKind).followedBy(recalculated(desk)).onDone(recalculating(desk));
    Columns columns{
        Column{detail.nn1, "№пп"}.wide(4),
        Column{otpusk1::vidot, "Вид отпуска"}.wide(18).pickedBy(vidott(desk, otpusk1::vidot, neop), Gesture::Click),
        Column{nach, "Начало отпуска"}.withoutMenu().followedBy(recalculated(desk)).onDone(recalculating(desk)),
        Column{koldn, "Колич. дней"}.wide(5).followedBy(recalculated(desk)).onDone(recalculating(desk)),
        Column{dopot, "Дней доп. отп."}.wide(5).followedBy(recalculated(desk)).onDone(recalculating(desk)),
        Column{vsego, "Всего дней"}.wide(5),
        Column{okonch, "Окончание отпуска"}.withoutMenu(),
        Column{period1, "Начало периода"}.withoutMenu().onDone(endingWorkingYear()),
        Column{period2, "Окончание периода"}.withoutMenu(),
        Column{plus, "№ приказа"}.wide(7),
        Column{dapri, "Дата приказа"}.withoutMenu(),
        Column{osnov, "Основание"}.wide(10),
        std::move(additionalKind),
        Column{otpusk1::dop2, "Основание дополнительного отпуска"}.wide(12),
        Column{godop, "Год. доп. отп."}.wide(6),
        Column{dop1, "Дорога"}.wide(6)};
    if (!desk.isRelease28())
        columns.push_back(Column{ned, "Закрыто"}.wide(5));
    return columns;
}

/// The balance with its two ways of counting, and the employee's regime, which is stored at once but counts only
/// from the next opening.
FrameStep balanceLines(Desk& desk, const Row& employee, bool editable)
{
    return [&desk, employee, editable](Frame& frame, RecordList& list) {
        const int days = yearlyLeaveDays(desk.db, employee);
        Editor& balance = input<QString>("Осталось дней отпуска").locked().wide(10);
        // The rows' dates are brought up to date before they are shown.
        balance.set(openingBalance(desk, employee, days, editable).shown);
        list.rows().reread();
        const auto recount = [&desk, &balance, employee, days, editable] {
            balance.set(balanceOnDemand(desk, currentEmployee(desk, employee), days, editable).shown);
        };

        auto* person = new Selection(desk.db, from(sotr::table).withId(employee.id()), Access::editableIf(editable));
        person->setParent(&list);
        Binding& row = Binding::ownedBy(list, *person, desk.marks());
        Editor& regime = row.field(sotr::reshim, "Режим труда").wide(24).pickedBy(spdop2(desk), Gesture::Click);

        const auto settings = [&desk, employee, editable] { vopros1(desk, employee, editable); };
        // The hire date as the card gave it, even where the balance counts from a later day.
        // The regime and its help keep together, and go under the balance in a narrow window.
        frame.above.push_back(
            Flow{input<Date>("Дата приема на работу", employee[sotr::dattru]).locked(), balance,
                 button("Рассчитать отпуск", recount).writes(),
                 HBox{regime, iconButton("question-circle", "Установка количества дней отпуска за год", settings)}});
    };
}

Items vacationButtons(Desk& desk, RecordList& list, const Row& employee, bool editable)
{
    return {button("Отпуск (Т-6)", [&desk, &list, employee] { leaveOrder(desk, list, employee); })
                .withIcon("file-earmark-text"),
            button("Праздничные дни", [&desk, editable] { holidayCalendar(desk, editable); }).withIcon("calendar3")};
}

/// The employee's row of the HR settings, made where there is none yet.
Query settingsRow(Desk& desk, const Row& employee, bool editable)
{
    const Query rows = rowsWith(sotrdop::nfam, employee[sotr::nfam]);
    if (editable && !desk.db.first(rows))
        desk.db.insert(sotrdop::table, {{sotrdop::nfam, employee[sotr::nfam]}});
    return rows;
}

} // namespace

int yearlyLeaveDays(const Store& db, const Row& employee)
{
    const QString regime = employee.text(sotr::reshim).trimmed();
    for (const Row& known : db.rows(from(dop2::table)))
        if (known.text(dop2::nam).trimmed() == regime)
            return known[dop2::dney];
    return usualYearlyDays;
}

Date workingYearEnd(Date start)
{
    if (start.isEmpty())
        return {};
    // A year from 29 February ends on the last day of the next February.
    if (start.month() == 2 && start.day() == 29)
        return Date(start.year() + 1, 3, 1) - 1;
    return Date(start.year() + 1, start.month(), start.day()) - 1;
}

void vopros1(Desk& desk, const Row& employee, bool editable)
{
    Dialog dialog(editable ? "vopros1" : "vopros1p", "Установка количества дней отпуска за год");
    const Access access = Access::editableIf(editable);
    Selection settings(desk.db, from(nast::table), access);
    Selection own(desk.db, settingsRow(desk, employee, editable), access);
    Binding shown(settings, desk.marks());
    Binding counted(own, desk.marks());
    const Date hired = currentEmployee(desk, employee)[sotr::dattru];
    Editor& from = counted.field(sotrdop::sdati, "Количество оставшихся дней считать с ");
    // The hire date is the usual place to start from.
    from.onClick([&own, hired] {
        if (own.current()[sotrdop::sdati].isEmpty())
            own.write({{sotrdop::sdati, hired}});
    });
    QStringList lines{"* Количество положенных дней отпуска в году",
                      "задается в справочнике Режимов труда",
                      "(кнопка \"Дополнительно\" в закладке",
                      "\"Трудовая деятельность\" в карточке сотрудника, ",
                      "поле \"Режим труда\" заполняется из справочника (DblClk)",
                      "Для сотрудника надо выбрать режим труда с",
                      "требуемым количеством положенных дней отпуска"};
    Items content{shown.field(nast::otpusk, "Количество оставшихся дней с сотыми долями"), Form{{from}}};
    for (const QString& line : lines)
        content.push_back(label(line));
    dialog.setContent(VBox(content));
    dialog.setPreferredSize(520);
    dialog.run();
}

void spotpusk(Desk& desk, const Row& employee, bool editable)
{
    // Whoever may not edit the employees sees the rows as they are stored.
    editable = editable && desk.access(desk.rights.employees).edit;
    const DetailList vacations{
        .name = "spotpusk",
        .title = "Сведения об отпусках",
        .detail = &detail,
        .byNumber = true,
        .underRights = true,
        .columns = vacationColumns(desk),
        .logSubject = "отпуска сотрудника ",
        // The id is never given again, whoever's vacation is deleted.
        .newRow = [&desk](const Row&) { return Values{{n0, desk.db.numbers().nextId(ln3)}}; },
        .print = vacationPrint(),
        .printCaption = {},
        .reminder = desk.isRelease28() ? std::nullopt : std::optional(ReminderPair{&opomed::kl7, &opomed::za7}),
        .buttons = [&desk, editable](RecordList& list,
                                     const Row& employee) { return vacationButtons(desk, list, employee, editable); },
        .steps = {balanceLines(desk, employee, editable)},
        .size = {1340, 600},
    };
    showDetailList(desk, vacations, employee, editable);
}

} // namespace tarvel::employees
