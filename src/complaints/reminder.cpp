/*
 * Opens the complaints section, with the user's own rights or read-only, and gives it a reminder
 * of complaints whose deadline is near. provv and provvp differ only in the Access they pass to
 * enterWith, which puts together the reminder, the way to open the journal and the journal's
 * query. The reminder's card button and the journal opener share one remembered complaint id.
 */
#include "complaints/complaints.h"
#include "complaints/reports.h"
#include "complaints/rules/deadlines.h"
#include "complaints/rules/register.h"
#include "data/complaints.h"
#include "data/settings.h"
#include "screens/entry.h"
#include "screens/printing.h"

namespace tarvel::complaints {

namespace {

/// Told which complaint the card that the user opened showed when it closed.
using CardOpened = std::function<void(RowId)>;

Columns reminderColumns()
{
    return {
        Column{shall::nomvnu, "№внутренний"}.wide(11),
        Column{shall::datareg, "Дата рег-и"},
        Column{shall::srok, "Срок исп-я"},
        Column{shall::otpr, "Отправитель"}.wide(24),
        Column{shall::podp, "Содержание документа"}.wide(36),
        Column{shall::pol, "Получатель"}.wide(24),
        Column{shall::datotp, "Дата получения"},
        Column{shall::nom1, "№ регистрации"}.wide(11),
        Column{shall::spoot, "Способ отправки"}.wide(14),
        Column{shall::isvnu, "Исполнитель документа"}.wide(16),
        Column{shall::isp1, "Примечание"}.wide(18),
        Column{shall::result, "Результат рассмотрения"}.wide(18),
        Column{shall::datot, "Дата получения ответа"},
        Column{shall::nomreg, "№ регистрации"}.wide(11),
        Column{shall::mesto, "Место нахождения документа"}.wide(16),
        Column{shall::zakr, "Жалоба закрыта"},
    };
}

// Shows the lead time as a locked box: the number comes from the settings and is not changed here.
Item leadDaysLine(int konshal)
{
    return HBox{"Жалобы, до окончания срока исполнения которых осталось менее",
                input("Дней до срока", konshal).locked().withoutCaption().wide(4), "дней", Stretch{}};
}

Items reminderButtons(RecordList& list, const CardOpened& cardOpened)
{
    Desk& desk = list.desk();
    Selection& rows = list.rows();
    // The log entry is written before the card opens, while `complaint` is still the chosen one.
    // The id is read after the link returns, when the current row may be another.
    const auto openCard = [&desk, &rows, cardOpened](const Row& complaint) {
        desk.log("карточка жалобы номер " + complaint.text(shall::nomvnu));
        (rows.access().edit ? desk.links.vvshal0 : desk.links.vvshalp0)(rows);
        // The journal opens on the complaint that the card showed last, wherever it stepped to.
        cardOpened(rows.currentId());
    };
    // The stamp sets zakr, so the complaint stops meeting the condition of dueComplaints; the
    // refresh brings the list in line with that.
    const auto close = [&desk, &rows](const Row&) {
        rows.write(closingStamp(desk));
        rows.refresh();
    };
    // Prints from the selection's own query, so the paper holds the reminder's complaints and not
    // the whole journal.
    const auto print = [&desk, &rows](Destination to) {
        printList(desk, jourshal("Жалобы с истекающим сроком исполнения"), rows.query(), to);
    };
    return {
        button("Карточка жалобы", list.onCurrent(openCard, "Выберите Жалобу!")).withIcon("card-text"),
        button("Закрыть жалобу", list.onCurrent(close, {})).writes().withIcon("check-lg").shownIf(rows.access().edit),
        printControls({}, print)};
}

Reminder prover(Desk& desk, const Access& access, const CardOpened& cardOpened)
{
    const Row settings = desk.db.first(prover::table);
    // Read once and used for both the query and the line above the list, so the two cannot
    // disagree.
    const int konshal = settings[prover::shal];
    return {
        .name = "prover",
        .title = "Напоминание",
        .due = dueComplaints(desk, konshal),
        .columns = reminderColumns(),
        .isOn = settings[prover::kl3],
        .isHidden = desk.rights.complaints.noReminder,
        .scanNotice = "Проверка по базе жалоб: ОСТАЛОСЬ записей-",
        .logText = "оповещение по жалобам",
        .access = access,
        .isModeless = true,
        .steps = {[konshal, cardOpened](Frame& frame, RecordList& list) {
            // This step runs after prover has returned, which is why the number and the callback
            // are captured by value.
            frame.above.push_back(leadDaysLine(konshal));
            frame.buttons = frame.buttons + reminderButtons(list, cardOpened);
        }},
    };
}

void enterWith(Desk& desk, const Access& access)
{
    // Shared by two closures that outlast this call: the card button writes the id, the journal
    // opener reads it. It stays 0 until a card has been opened from the reminder, and the journal
    // is then opened with 0.
    const auto lastOpened = std::make_shared<RowId>(0);
    enter(desk, {.section = "complaints",
                 .logText = "Жалобы",
                 .isAlwaysLogged = true,
                 .reminders = {prover(desk, access, [lastOpened](RowId id) { *lastOpened = id; })},
                 .openJournal = [&desk, lastOpened] { desk.links.shal(*lastOpened); },
                 .journal = visibleComplaints(desk)});
}

} // namespace

void provv(Desk& desk)
{
    enterWith(desk, desk.access(desk.rights.complaints));
}

void provvp(Desk& desk)
{
    enterWith(desk, Access::readOnly());
}

} // namespace tarvel::complaints
