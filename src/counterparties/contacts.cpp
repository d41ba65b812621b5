/*
 * Shows the contacts with counterparties on a page of the counterparty card, in a journal of all
 * of them and as a reminder of those that are due. All three start from visibleContacts and
 * contactColumns; the page and the journal also share the list with its row colours, legend and
 * printing. The page follows the card's row and can be edited only on the edit card, while the
 * journal is read-only.
 */
#include "counterparties/contacts.h"

#include "counterparties/card.h"
#include "counterparties/directories.h"
#include "counterparties/rules/contact_rules.h"
#include "data/settings.h"
#include "screens/frame.h"
#include "screens/printing.h"

namespace tarvel::counterparties {

using namespace hissto;

namespace {

constexpr QColor closedColour(210, 210, 210);

// Decides only whether the company column is hidden. It does not narrow the rows: contactsPage
// does that itself.
enum class Scope { OneCounterparty, All };

Columns contactColumns(Desk& desk, Scope scope)
{
    return {
        Column{datob, "Дата"},
        Column{priob, "Причина обращения"}.wide(18).multiline().readable(),
        Column{namkomp, "Название компании"}.wide(20).hidden(scope == Scope::OneCounterparty),
        Column{datkon, "Дата контроля"}.tinted(desk.reminderColour()),
        Column{sdel, "Предпринятые действия"}.wide(20).multiline().readable(),
        Column{sotr, "Контактное лицо с кем велось общение"}.wide(18).pickedBy(vvsotr(desk), Gesture::Click),
        Column{menager, "Ответственный"}.wide(16).pickedBy(vibispol(desk), Gesture::Click),
        Column{kl, "Закрыто"},
    };
}

RecordList& contactList(Desk& desk, Scope scope, const Access& access)
{
    RecordList& list = recordList(desk, visibleContacts(desk), access, contactColumns(desk, scope));
    list.setHighlight([&desk](const Row& contact) {
        // Due is tested first, so its colour wins where a contact is also closed. A default QColor
        // is invalid and stands for no highlight.
        return isDue(desk, contact) ? desk.reminderColour() : contact[kl] ? closedColour : QColor();
    });
    return list;
}

Item contactLegend(const Desk& desk)
{
    return Flow({legend(desk.marks().currentRow, " - текущий контакт (курсор)"),
                 legend(desk.reminderColour(), " - напоминание по дате контроля"),
                 legend(closedColour, " - закрытые контакты")},
                22);
}

// The title is a function because it is worked out at the moment of printing: on the card it then
// names the counterparty shown at that time. The query is also read then, so the print follows the
// rows as the list has them.
Item contactPrint(RecordList& list, std::function<QString()> title)
{
    return printControls("Печать", [&list, title = std::move(title)](Destination destination) {
        printList(list.desk(), {.name = "kont", .title = title(), .columns = list.columns()}, list.rows().query(),
                  destination);
    });
}

} // namespace

Item contactsPage(CounterpartyCard& card)
{
    RecordList& list = contactList(card.desk(), Scope::OneCounterparty, Access::editableIf(card.isEditing()));
    card.fields().follow([&list, shown = -1](const Row& owner) mutable {
        // exchange stores the new number and returns the old one, so the list is reread only when
        // the counterparty changes. After 12, another call with 12 does nothing, while 15 compares
        // 12 with 15 and shows the contacts of 15. The start at -1 makes even a first number of 0
        // count as a change.
        if (std::exchange(shown, owner[prdspka::npor]) != owner[prdspka::npor])
            list.rows().show(idd == shown);
    });
    // onRow rereads the card's row first, and gives a notice instead of adding when its number is
    // 0.
    const Action add = card.onRow([&list](const Row& owner) {
        list.rows().appendBy([&] { return addContact(list.desk(), owner); });
        list.focusForTyping();
    });
    return frameBody(
        list,
        {.filters = {list.addButton("Добавить", add), list.deleteButton("Удалить", {.noMovesOn = true}), Stretch{},
                     contactPrint(list, [&card] { return "Контакты: " + card.row().text(prdspka::namek); })},
         .below = {contactLegend(card.desk())}});
}

void kont(Desk& desk)
{
    const QString title = "Журнал контактов";
    Dialog dialog("kont", title);
    // Read-only whatever the user's rights are; adding and deleting are offered on the card's
    // page.
    RecordList& list = contactList(desk, Scope::All, Access::readOnly());
    putIntoDialog(dialog, list,
                  {.filters = {Item(list.searchBox("Поиск", anyContains({namkomp, priob, sotr, menager}))).stretched(),
                               list.allRecordsButton()},
                   .below = {contactLegend(desk)},
                   .buttons = {contactPrint(list, [title] { return title; })},
                   .size = {1240, 620}},
                  {dialog.closeButton()});
    dialog.run();
}

Reminder proverko(Desk& desk)
{
    // The noReminder right is tested first and switches the reminder off without a look at the
    // settings table. Otherwise the flag in the first row of ophis decides; its kl is written with
    // the namespace because the plain name here means the contact's closed mark. The due contacts
    // come with the earliest control date first.
    return {
        .name = "proverko",
        .title = "Контакты с контрагентами на контроле",
        .due = visibleContacts(desk).where(dueContacts(desk)).orderedBy(datkon),
        .columns = contactColumns(desk, Scope::All),
        .isOn = !desk.rights.counterparties.noReminder && desk.db.first(ophis::table)[ophis::kl],
        .scanNotice = "Проверка по базе контактов: ОСТАЛОСЬ записей-",
    };
}

} // namespace tarvel::counterparties
