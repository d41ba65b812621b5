/*
 * Runs the journal of powers of attorney and the reminder of those running out. Both entries go
 * through `enterWith`, which sets up the reminder and the journal with the same access and the
 * same visible records. Commands work on the list's own `Selection`: adding and copying put a new
 * record there and then open the card on it. The reminder reuses `recordButtons`, so a card or a
 * return behaves the same in both places.
 */
#include "screens/journal.h"

#include "attorney/attorney.h"
#include "attorney/cards.h"
#include "attorney/journal_parts.h"
#include "attorney/rules/filters.h"
#include "attorney/rules/records.h"
#include "attorney/rules/wording.h"
#include "attorney/search.h"
#include "data/settings.h"
#include "screens/entry.h"
#include "screens/office_output.h"
#include "screens/period.h"

#include <QLabel>

namespace tarvel::attorney {

namespace {

using namespace dover;

/// Asks for the type of a new power of attorney.
std::optional<QString> vvnew2()
{
    // The legal type is preset, so accepting at once gives a legal power; leaving the dialog gives
    // `nullopt`.
    Dialog dialog("vvnew2", "Выберите тип доверенности");
    Editor& type = input("Выберите тип доверенности (Юр/Бух)", legalType)
                       .oneOf({{"Юридическая", legalType}, {"Бухгалтерская", accountingType}});
    dialog.setContent(VBox{type}, {dialog.acceptButton()});
    dialog.setPreferredSize(380);
    return dialog.run() ? std::optional(type.get<QString>()) : std::nullopt;
}

void add(RecordList& list)
{
    Desk& desk = list.desk();
    Selection& records = list.rows();
    const std::optional<QString> type = vvnew2();
    // Lifted before the append, because the new record need not match the filter in force and
    // could otherwise not be shown. It is lifted even if the user then turns out to have chosen no
    // type.
    records.setFilter(everyRow());
    if (!type)
        return;
    records.appendBy([&] { return insertNew(desk, *type); });
    // The current record is the new one by now; its number exists only after the insertion.
    desk.log("добавление доверенности №" + records.current().text(ndov));
    showCard(desk, records, "vvoddov2");
}

void copy(RecordList& list)
{
    Desk& desk = list.desk();
    Selection& records = list.rows();
    // The row is held as a copy, since appending makes another record current, and the log still
    // needs the number of the source.
    if (const Row source = list.current()) {
        const Date issued = vvnew(desk.today());
        records.appendBy([&] { return insertCopy(desk, source, issued); });
        desk.log("создание доверенности №" + records.current().text(ndov) + " (скопирована доверенность №"
                 + source.text(ndov) + ")");
        showCard(desk, records);
    }
    // Here the filter is lifted only after the card is closed, and also when there was no record
    // to copy. In release 28 it stays as it was.
    if (!desk.isRelease28())
        records.setFilter(everyRow());
}

/// What the journal and the reminder both do with the current record.
Items recordButtons(RecordList& list)
{
    const auto open = [&list](const Row& record) {
        list.desk().log("редактирование доверенности № " + record.text(ndov));
        showCard(list.desk(), list.rows());
        list.setFocus();
    };
    // The refresh lets the list follow the change: a returned power no longer fits the reminder's
    // query and drops out of it.
    const auto takeBack = [&list] {
        markReturned(list.desk(), list.rows());
        list.rows().refresh();
    };
    // A user without the right to edit does not see the return button, while the card stays open
    // to all who see the list.
    return {button("Карточка доверенности", list.onCurrent(open, {})).withIcon("card-text"),
            button("Возврат доверенности", takeBack).writes().withIcon("check-lg").shownIf(list.rows().access().edit)};
}

Commands recordCommands(RecordList& list)
{
    const Deletion deletion{.logText = followedBy("удаление доверенности №", ndov), .noMovesOn = true};
    return {"Работа с Доверенностью",
            Items{list.addButton({}, [&list] { add(list); }).withTip("Создать новую доверенность"),
                  list.copyButton({}, [&list] { copy(list); }).withTip("Скопировать выделенную доверенность"),
                  list.deleteButton({}, deletion).withTip("Удалить выделенную доверенность")}
                + recordButtons(list)};
}

Commands journalCommands(RecordList& list, const PeriodBoxes& period)
{
    Desk& desk = list.desk();
    Button& edit = list.editToggle("редактирование журнала доверенностей");
    const auto print = [&desk, &list](Destination to) {
        printJournal(desk, "uotdov", jourdov(), list.rows().query(), to);
    };
    // The year and month are read once at the press and kept by the inner function, so the lines
    // can be fetched again for the same month even if the boxes have since changed.
    const auto month = [&desk, period] {
        showLines(desk, [&desk, year = period.chosenYear(), month = period.chosenMonth()] {
            return monthList(desk, year, month);
        });
    };
    return {
        "Работа с Журналом",
        {edit, monthPrintControls(desk, "Печать журнала", "В OO Writer за месяц", "В MS Word за месяц", print, month)}};
}

Item periodFilter(RecordList& list, const PeriodBoxes& period)
{
    const FilterSource by = list.filterShownBy({&period.year, &period.month});
    // Either box applies both values, so choosing another month keeps the year that is shown, and
    // the other way round.
    const auto show = [&list, period, by] { list.showFilter(issuedIn(period.chosenYear(), period.chosenMonth()), by); };
    return HBox{period.year.onChoice(show), period.month.onChoice(show)};
}

void dover3(Desk& desk, const Access& access)
{
    desk.log("журнал доверенностей");
    RecordList& list = recordList(desk, visibleRecords(desk), access, journalColumns(desk), {.positions = &ordov});
    // The colour depends on `kondog` from the settings, while the reminder takes its days from
    // `prover::dov`. The two periods are set separately, so a coloured row need not be in the
    // reminder. An invalid `QColor` leaves the row uncoloured.
    list.setHighlight([&desk](const Row& record) {
        return isRunningOut(record, desk.today(), desk.settings.kondog) ? desk.reminderColour() : QColor();
    });
    // The boxes open on the year and month kept in `lastdat`, under fields that belong to this
    // journal.
    const PeriodBoxes period = rememberedPeriod(desk, lastdat::urdovgod, lastdat::urdovmes, "Мес.");
    const Noun noun{"доверенность", "доверенности", "доверенностей"};
    openJournal(list, {
                          .name = "dover3",
                          .heading = journalTitle,
                          .commands = {recordCommands(list), journalCommands(list, period)},
                          .filters = {periodFilter(list, period), typeChoice(list), branchChoice(list),
                                      fieldSearch(list), extendedSearchButton(list, rppkom), list.allRecordsButton()},
                          .status = {shownIf(!desk.isRelease28(), list.countLabel(noun)), directoryLegend(desk),
                                     legend(desk.reminderColour(), "- Срок истекает или истек")},
                      });
}

Reminder runningOut(Desk& desk, const Access& access)
{
    // Read once, and used for both the query and the hint, so the text names the same number of
    // days that chose the rows.
    const int leadDays = desk.db.first(prover::table)[prover::dov];
    // Ordered by the last day of validity, so those overdue longest come first.
    return {
        .name = "proverdov",
        .title = "Напоминание",
        .due = visibleRecords(desk).where(dueForReminder(desk.today(), leadDays)).orderedBy(podat),
        .columns = {Column{ndov, "№ дов."}, Column{datdov, "Дата выдачи"}, Column{podat, "по дату"},
                    Column{fam, "ФИО лица, получающего дов."}.wide(28), Column{otkg, "Организация"}.wide(22),
                    Column{fil, "Филиал"}.wide(16), Column{razdel, "Юр/бух"}.wide(4),
                    Column{nevoz, "Почему невозврат"}.wide(22)},
        .isOn = !desk.rights.attorney.noReminder,
        .access = access,
        .steps = {[leadDays](Frame& frame, RecordList& list) {
            // The list is locked here, and the shared buttons are the way to work on a record.
            list.setLocked(true);
            // The noun is in the genitive that the phrase asks for: "1 дня", but "2 дней" and "5
            // дней".
            frame.above.push_back(
                hint("Невозвращенные доверенности, срок действия которых истек или истекает в течение "
                     + Noun{"дня", "дней", "дней"}.counted(leadDays)));
            frame.buttons = frame.buttons + recordButtons(list);
        }},
    };
}

void enterWith(Desk& desk, const Access& access)
{
    // The access is copied into the callback, as the journal may open after the reminder. The same
    // value goes to both, so neither allows more than the other.
    enter(desk, {.section = "attorney",
                 .logText = "Доверенности",
                 .reminders = {runningOut(desk, access)},
                 .openJournal = [&desk, access] { dover3(desk, access); },
                 .journal = visibleRecords(desk)});
}

} // namespace

void provv3(Desk& desk)
{
    enterWith(desk, desk.access(desk.rights.attorney));
}

void provv3p(Desk& desk)
{
    // Only the access differs from the usual entry; the user sees the same records, without the
    // return button.
    enterWith(desk, Access::readOnly());
}

Listing journalListing(Desk& desk)
{
    // Uses the journal's own rows and columns, so a change to `journalColumns` or to what is
    // visible reaches this listing too.
    return {"Доверенности", desk.rights.attorney.open, visibleRecords(desk), journalColumns(desk)};
}

} // namespace tarvel::attorney
