#include "correspondence/card.h"

#include "correspondence/card_form.h"
#include "correspondence/card_lists.h"
#include "correspondence/card_print.h"
#include "correspondence/details.h"
#include "data/correspondence.h"
#include "screens/paged_journal.h"
#include "ui/messages.h"

#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringListModel>

namespace tarvel::correspondence {

namespace {

/// The kind of the document whose card was opened last in this run.
const Kept<std::optional<Kind>> lastCard;

const QString directoryMeaning = " -  Поля с заполнением из справочников";

/// The number and date by which the documents of a kind are named.
struct Named {
    const Field<int>& key;
    const Field<QString>& number;
    const Field<Date>& date;
};

Named namedOf(Kind kind)
{
    switch (kind) {
    case Kind::Incoming: return {vx::nom, vx::nmestonah, vx::datt};
    case Kind::Outgoing: return {is::nomis, is::nmestonah, is::datt};
    case Kind::Internal: break;
    }
    return {vnu::nomis, vnu::nmestonah, vnu::datt};
}

/// The page of the journal where a document of that kind would be found: the rows that it shows now, so that a
/// section closed to the user, or a filter, hides what it hides there.
RecordList* pageOf(const RecordList& page, Kind kind)
{
    PagedJournal* journal = pagedJournalOf(page);
    return journal ? journal->listOver(namedOf(kind).key.table()) : nullptr;
}

/// "Показать": the first of the other page's rows, in the order of their keys, whose trimmed number and date are
/// those that this document names. That row becomes the page's current one.
RecordList* findLinked(const RecordList& page, const Link& link, const Row& document)
{
    RecordList* other = pageOf(page, link.kind);
    if (!other)
        return nullptr;
    const Named named = namedOf(link.kind);
    Selection& rows = other->rows();
    const Query candidates =
        rows.query()
            .where(sameName(named.number, document.text(link.number).trimmed()) && named.date == document[link.date])
            .orderedBy(Order(named.key));
    const Row found = rows.db().first(candidates);
    return found && rows.moveToRow(found.id()) ? other : nullptr;
}

/// Another document of the organisation has the number.
bool isRepeated(const Workstation& ws, const CardDescription& description, const Row& document)
{
    const QString number = document.text(description.number).trimmed();
    const Table& table = description.key.table();
    return !ws.settings.uniknommy && !number.isEmpty()
           && ws.db.exists(from(table).where(description.key != document[description.key]
                                             && description.organisation == ws.settings.basaooo
                                             && sameName(description.number, number)));
}

CardName nameOf(const CardDescription& description, const RecordList& page)
{
    const PagedJournal* journal = pagedJournalOf(page);
    return CardName::withTwin(description.name, journal && journal->isReadOnly() ? "p" : "wp");
}

/// The buttons of the lists that hang off the document, in a line of their own above the foot.
Item detailLine(Card& card, const CardDescription& description)
{
    Desk& desk = card.desk();
    const bool isReadOnly = !card.isEditing();
    Items buttons = detailButtons(desk, card.rows(), description.kind, isReadOnly);
    buttons.push_back(card.editOnly(documentFilesButton(desk, description.kind, card.rows(), isReadOnly)));
    if (description.hasFurtherRecipients)
        buttons.push_back(recipientsButton(desk, card.rows(), isReadOnly));
    return Flow(buttons);
}

Items foot(Card& card, const CardDescription& description)
{
    const QString list = description.accessList + card.byMode("", "z");
    Items items{card.accessButton(list, description.visibility)};
    items = items + cardPrintControls(card.desk(), description.kind, [&card] { return card.row(); }, !card.isEditing());
    items.push_back(Stretch{});
    items.push_back(card.exitButton(Card::WhenIncomplete::Close, "Перейти в Журнал"));
    return items;
}

} // namespace

Editor& CardForm::picked(const AnyField& field, const QString& caption, Pick pick)
{
    return m_card.field(field, caption).pickedBy(std::move(pick));
}

Editor& CardForm::withEarlierTexts(Editor& editor, const Field<QString>& field)
{
    auto* box = qobject_cast<QLineEdit*>(editor.box());
    if (!box)
        return editor;
    auto* texts = new QStringListModel(box);
    auto* completer = new QCompleter(texts, box);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    box->setCompleter(completer);
    // Read at the first keystroke, not for every card that is only looked at.
    const auto read = [&ws = static_cast<const Workstation&>(desk()), &field,
                       &organisation = m_description.organisation, texts, done = std::make_shared<bool>(false)] {
        if (std::exchange(*done, true))
            return;
        QSet<QString> found;
        ws.db.forEach(from(field.table()).where(organisation == ws.settings.basaooo && !isEmpty(trimmed(field))),
                      [&found, &field](const Row& document) { found.insert(document.text(field).trimmed()); });
        QStringList sorted(found.begin(), found.end());
        sorted.sort(Qt::CaseInsensitive);
        texts->setStringList(sorted);
    };
    return editor.onTyping(read);
}

Editor& CardForm::number(const QString& caption)
{
    const auto repeated = [&desk = desk(), &description = m_description](const Row& document) {
        return isRepeated(desk, description, document);
    };
    return m_card.uniqueNumber(m_description.number, caption, "vopr00", "Регистрационный", repeated);
}

Editor& CardForm::execution(const Field<Date>& date, const QString& caption)
{
    Card& card = m_card;
    const Field<bool>& control = m_description.control;
    return m_card.field(date, caption).onDone([&card, &date, &control] {
        const Row document = card.row();
        if (!document[date].isEmpty() && document[control])
            card.rows().amend({{control, false}});
    });
}

Item CardForm::party(Editor& field, Party party)
{
    Card& card = m_card;
    return field.beside(
        card.editOnly(partyMailButtons(desk(), m_description.kind, party, [&card] { return card.row(); })));
}

Item CardForm::control(Editor& date, const Field<int>* period)
{
    Items lines{HBox{field(m_description.control, "На контроль"), Stretch{}, date}};
    if (period) {
        const Choices periods = numberedChoices({"Разово", "Ежемесячно", "Ежеквартально", "Ежегодно"});
        Editor& choice = field(*period, "Периодичность").options(periods).withoutCaption();
        // A stored value outside the four shows the first option, and stays as it is until one is chosen.
        m_card.fields().follow([&choice, period, options = int(periods.size())](const Row& document) {
            const int stored = document[*period];
            if (stored < 0 || stored >= options)
                if (auto* first = choice.box()->findChild<QRadioButton*>())
                    first->setChecked(true);
        });
        lines.push_back(choice);
    }
    return Group("Контроль", VBox(lines));
}

Item CardForm::note(const QString& text)
{
    QLabel& note = label(text);
    note.setMinimumHeight(QLineEdit().sizeHint().height());
    return note;
}

Item CardForm::showLinked()
{
    Button& show = button("Показать", m_showLinked).withIcon("eye").withTip("Открыть документ, названный здесь");
    return m_card.editOnly(HBox{show, Stretch{}});
}

void showDocumentCard(RecordList& page, Kind kind)
{
    Desk& desk = page.desk();
    const CardDescription description = cardOf(kind);
    Card card(desk, page.rows(), nameOf(description, page), description.title);
    desk.kept(lastCard) = kind;
    desk.log((card.isEditing() ? description.opened : description.viewed)
             + card.row().text(description.number).trimmed());

    RecordList* linked = nullptr;
    const auto showLinked = [&] {
        linked = findLinked(page, *description.link, card.row());
        if (!linked)
            return notice("Документ не найден!");
        card.accept();
    };
    CardForm form(card, description, showLinked);
    card.setContent(VBox{description.fields(form), card.legend(directoryMeaning, {}), detailLine(card, description)},
                    foot(card, description));
    card.setPreferredSize(1240);
    if (!card.run())
        return;
    page.rows().settleNewRow();
    if (linked)
        showDocumentCard(*linked, description.link->kind);
}

bool anyCardOpened(Desk& desk)
{
    return lastCardKind(desk).has_value();
}

std::optional<Kind> lastCardKind(Desk& desk)
{
    return desk.kept(lastCard);
}

} // namespace tarvel::correspondence
