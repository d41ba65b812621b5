/*
 * Builds the picks that fill fields of a document card from a list or a small dialog. sp001 and
 * sp000 mirror each other: one Linkable describes the opposite kind of document, documents() turns
 * it into a directory, and linking() copies the chosen number and date into the card's own fields.
 * spotmet copies one text in a similar way, while sroki asks for a number of days and writes the
 * date that results.
 */
#include "correspondence/card_pickers.h"

#include "data/correspondence.h"
#include "data/correspondence_details.h"
#include "screens/picker.h"
#include "ui/dialog.h"

#include <QLabel>

namespace tarvel::correspondence {

namespace {

/// The fields of the other kind of document that a pick shows and copies.
struct Linkable {
    // The members refer to field objects instead of copying them, so a Linkable must be built over
    // fields that outlive it.
    const Table& table;
    const Field<int>& key;
    const Field<QString>& number;
    const Field<Date>& date;
    const Field<int>& organisation;
    const Visibility& visibility;
    const Field<QString>& party;
    QString partyCaption;
    const Field<QString>& name;
};

/// The documents that the user sees in the organisation's journal, newest first, read-only.
Directory documents(Desk& desk, const QString& screenName, const QString& title, const Linkable& of)
{
    return {.name = screenName,
            .title = title,
            .rows = desk.visibleRows(of.visibility)
                        .where(of.organisation == desk.settings.basaooo)
                        .orderedBy(Order(of.key).reversed()),
            .columns = {Column{of.number, "Номер"}.wide(12), Column{of.date, "Дата"},
                        Column{of.party, of.partyCaption}.wide(28), Column{of.name, "Наименование"}.wide(28)},
            .search = anyContains({of.number, of.party, of.name}),
            .access = Access::readOnly(),
            .blankPickWrites = false};
}

Pick linking(Desk& desk, Directory directory, const Linkable& of, const Field<QString>& number, const Field<Date>& date)
{
    // The lambda keeps references to `of`, `number` and `date` and runs when a row is chosen, long
    // after this function has returned. A temporary Linkable passed here would dangle; the two
    // constants below live as long as the program. The link consists of the trimmed number and the
    // date, not the key, so renumbering the chosen document later does not change what was
    // written.
    return picking(desk, std::move(directory), [&of, &number, &date](const Row& document) {
        return Values{{number, document.text(of.number).trimmed()}, {date, document[of.date]}};
    });
}

const Linkable outgoing{is::table,      is::nomis, is::nmestonah, is::datt,  is::org,
                        is::visibility, is::pol,   "Получатель",  is::namdok};
const Linkable incoming{vx::table,      vx::nom,  vx::nmestonah, vx::datt, vx::org,
                        vx::visibility, vx::otpr, "Отправитель", vx::dop5};

} // namespace

Pick sp001(Desk& desk)
{
    const Directory directory = documents(desk, "sp001", "Исходящие документы организации", outgoing);
    return linking(desk, directory, outgoing, vx::nashin, vx::nashdat);
}

Pick sp000(Desk& desk)
{
    const Directory directory = documents(desk, "sp000", "Входящие документы организации", incoming);
    return linking(desk, directory, incoming, is::vxnom, is::dvxo);
}

Pick sroki(Desk& desk)
{
    return [&desk](Selection& documents) {
        const Row document = documents.current();
        if (!document)
            return;
        // An incoming document without a date counts its term from today. The value is fixed
        // before the dialog opens, so the hint, the preview and the written date share one
        // starting point.
        const Date from = document[vx::datt].isEmpty() ? desk.today() : document[vx::datt];
        Dialog dialog("sroki", "Срок исполнения");
        Editor& days = input("Срок, дней", 10).spinner(1, 3650);
        QLabel& until = label({});
        // With a document date of 1 March and 10 days, the label shows 11 March.
        const auto show = [&days, &until, from] { until.setText("до " + (from + days.get<int>()).text()); };
        days.onTyping(show).onChange(show);
        // The handlers fire on input only, so this call fills the label for the initial 10 days.
        show();
        dialog.setContent(VBox{hint("От даты входящего " + from.text()), HBox{days, until, Stretch{}}},
                          {dialog.acceptButton(), dialog.closeButton("Отмена")});
        // Closing the dialog without accepting leaves the control date as it was. The sum is taken
        // again from the editor, by the same formula as the label.
        if (dialog.run())
            documents.write({{vx::dkk, (from + days.get<int>())}});
    };
}

Pick spotmet(Desk& desk)
{
    Directory notes =
        namesDirectory("spotmet", "Справочник отметок об исполнении", tarvel::spotmet.nam, "Отметка об исполнении");
    notes.columns = {Column{tarvel::spotmet.nam, "Отметка об исполнении"}.wide(56).multiline()};
    notes.blankPickWrites = false;
    return picking(desk, notes, {{vx::otmet, tarvel::spotmet.nam}});
}

} // namespace tarvel::correspondence
