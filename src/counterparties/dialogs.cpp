/*
 * Asks for the name and kind of a new counterparty, appends its record, and keeps the blacklist
 * mark. Adding runs in a fixed order: number, filter, dialog, record, log row. The blacklist card
 * works on the record selected again by its id and writes the mark and its date together.
 */
#include "counterparties/dialogs.h"

#include "counterparties/directories.h"
#include "counterparties/rules/record.h"
#include "screens/card.h"

namespace tarvel::counterparties {

using namespace prdspka;

namespace {

std::optional<Newcomer> vvspka(Desk& desk, const QString& dialogName)
{
    Newcomer newcomer;
    Dialog dialog(dialogName, "Введите Наименование и статус");
    Editor& name = input("Наименование Контрагента");
    Editor& kind = input("Статус контрагента", newcomer.kindName).locked().tinted(desk.marks().directory);
    const auto chooseKind = [&] {
        // Closing the directory without a choice keeps the kind chosen before. Code and name are
        // replaced together, so they cannot come from different rows.
        if (const std::optional<Row> chosen = predspvl(desk)) {
            newcomer.kindCode = chosen->text(prdspvl::n);
            newcomer.kindName = chosen->text(prdspvl::nam);
            kind.set(newcomer.kindName);
        }
    };
    // Besides checking, this stores the trimmed name in newcomer, and the dialog's result relies
    // on that: "  Альфа " is returned as "Альфа".
    const auto isReady = [&] {
        newcomer.name = name.get<QString>().trimmed();
        if (newcomer.name.isEmpty() || newcomer.kindName.isEmpty()) {
            notice("Заполните реквизиты Контрагента");
            return false;
        }
        // A namesake of the same kind is not forbidden. The question is asked only when one
        // exists, and a refusal keeps the dialog open.
        return !hasNamesake(desk.db, newcomer)
               || ask("Повтор контрагента",
                      "Контрагент с таким наименованием и статусом уже есть. Добавить еще одного?");
    };
    dialog.setContent(VBox{Form{{name}, {kind.beside(button("...", chooseKind).withTip("Выбрать статус"))}},
                           legend(desk.marks().directory, " -  Поля с заполнением из справочников")},
                      {dialog.acceptButton("Ввод", isReady)});
    dialog.setPreferredSize(640);
    return dialog.run() ? std::optional(newcomer) : std::nullopt;
}

} // namespace

QColor blacklistHighlight(const Row& counterparty)
{
    // A default QColor is invalid and stands for no highlight.
    return counterparty[chs] ? blacklistColour : QColor();
}

void vvchs(Desk& desk, const Row& counterparty)
{
    Selection row(desk.db, from(table).withId(counterparty.id()), desk.access(desk.rights.counterparties));
    Card card(desk, row, "vvchs", "Внесение в черный список Кантрагентов");
    // The date is written in both directions, so after a removal datchs holds the day of the
    // removal.
    const auto mark = [&](bool listed, const QString& event) {
        row.write({{chs, listed}, {datchs, desk.today()}});
        logAbout(desk, event, counterparty);
    };
    // The reason must be filled in first. Both refusals leave the card open so that the user can
    // correct the entry.
    const auto putOn = [&] {
        if (card.row().text(oschs).isEmpty())
            return notice("Заполните причину внесения в черный список!");
        if (card.row()[chs])
            return notice("Контрагент уже в черном списке!");
        mark(true, "внесение в черный список контрагента");
        card.reject();
    };
    const auto takeOff = [&] {
        // The mark is read before it is changed, because the choice of message after closing
        // depends on the earlier state.
        const bool listed = card.row()[chs];
        if (listed)
            mark(false, "удаление из черного списка контрагента");
        card.reject();
        if (!listed)
            notice("Контрагент не в черном списке!");
    };
    card.setContent(VBox{card.field(oschs, "Причина внесения в черный список").multiline(4)},
                    {button("В Черный Список", putOn).writes(), button("Из Черного Списка", takeOff).writes()});
    card.setPreferredSize(560);
    card.run();
}

bool addCounterparty(RecordList& list, const QString& dialogName)
{
    Desk& desk = list.desk();
    const int number = desk.db.numbers().next(lastn11);
    // A filter by kind or a search left on the list would otherwise still apply to the row about
    // to be appended. The filter stays replaced even if the user gives up.
    list.applyFilter(!his);
    const std::optional<Newcomer> newcomer = vvspka(desk, dialogName);
    if (!newcomer)
        return false;
    list.rows().append(newRecord(desk, number, *newcomer));
    // The log row describes the current row, so this relies on append having moved the cursor to
    // the new record.
    logAbout(desk, "создание контрагента", list.current());
    return true;
}

} // namespace tarvel::counterparties
