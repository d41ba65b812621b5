/*
 * Opens the employee section: checks the right of entry, gathers the reminders, and gives `enter`
 * a last step that purges the history and opens the journal. Each reminder joins a check's
 * description with its due rows and the columns that show them.
 */
#include "employees/entry.h"

#include "employees/employees.h"
#include "employees/rules/reminders.h"
#include "employees/staff/service_length.h"
#include "screens/entry.h"

namespace tarvel::employees {

namespace {

// The column closures keep `check` by reference, so it must outlive them. `today` and `leadDays`
// are copied, so every row is judged by the same day.
Columns reminderColumns(Desk& desk, const ReminderCheck& check, int leadDays)
{
    const Date today = desk.today();
    // A check with a detail table yields rows that point to the employee through `nn`, hence the
    // lookup; otherwise the row is itself the employee's.
    const auto employee = [&desk, &check](const Row& row) {
        return sotr::fullName(check.detail ? employeeOf(desk.db, row[check.detail->nn]) : row).trimmed();
    };
    return {
        Column{employee, "Сотрудник"}.wide(30),
        Column{[&check, today, leadDays](const Row& row) { return subjectOf(check, row, today, leadDays); },
               "Напоминание"}
            .wide(40),
        Column{[&check, today, leadDays](const Row& row) { return dueDateOf(check, row, today, leadDays).text(); },
               "Срок"}
            .wide(10),
    };
}

Reminder reminderOf(Desk& desk, const ReminderCheck& check)
{
    // One settings row holds both the switch and the lead days of the check.
    const Row settings = desk.db.first(from(check.isOn.table()));
    const int leadDays = settings[check.leadDays];
    const QString ahead = QString("Срок наступает не позднее чем через %1 дн. или уже прошел").arg(leadDays);
    return {
        .name = check.name,
        .title = check.title,
        .due = dueRows(desk, check, leadDays),
        .columns = reminderColumns(desk, check, leadDays),
        .isOn = settings[check.isOn],
        .width = 900,
        .steps = {withNote(ahead)},
    };
}

/// Shown once the first reminder is over, while the others are looked for.
void prmnap()
{
    notice("Проверка напоминаний по персоналу", 1);
}

std::vector<Reminder> reminders(Desk& desk)
{
    std::vector<Reminder> all;
    for (const ReminderCheck* check : reminderChecks(desk.release))
        all.push_back(reminderOf(desk, *check));
    // The notice hangs on the second reminder, index 1, so there must be at least two.
    if (!desk.isRelease28() && all.size() > 1)
        all[1].before = prmnap;
    return all;
}

} // namespace

void so(Desk& desk, const std::function<void(const std::shared_ptr<LengthsCheck>&)>& openJournal)
{
    if (!desk.rights.employees.open)
        return warn("Нет доступа", "У Вас нет прав для доступа к разделу «Сотрудники».");
    // The closure below shares ownership, so the check outlives this function if the closure does.
    auto check = std::make_shared<LengthsCheck>(desk);
    enter(desk, {.isUnlogged = true,
                 .reminders = desk.rights.employees.noReminder ? std::vector<Reminder>() : reminders(desk),
                 .openJournal = [&desk, openJournal, check] {
                     // The result of the purge is ignored: the journal opens either way.
                     attempt([&] { purgeHistory(desk); });
                     openJournal(check);
                 }});
}

void so(Desk& desk)
{
    so(desk, [&desk](const std::shared_ptr<LengthsCheck>& check) { openJournal(desk, check); });
}

} // namespace tarvel::employees
