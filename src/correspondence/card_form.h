#pragma once

#include "correspondence/mail.h"
#include "screens/card.h"

namespace tarvel::correspondence {

class CardForm;

/// A document of the other kind that this one names by number and date, which "Показать" opens.
struct Link {
    Kind kind;
    const Field<QString>& number;
    const Field<Date>& date;
};

/// What a card of one kind of document declares; everything else is the same for the three.
struct CardDescription {
    Kind kind;
    QString name; // of the editable card: "vvodvx"
    QString title;
    QString opened; // logged, followed by the number
    QString viewed; // the same for the read-only card
    QString accessList; // "Пользователи": the editable list's name; the read-only one adds "z"
    const Field<int>& key;
    const Field<QString>& number;
    const Field<int>& organisation;
    const Field<bool>& control;
    const Visibility& visibility;
    std::optional<Link> link;
    /// "+ Получатели" among the detail buttons.
    bool hasFurtherRecipients = false;
    /// The fields, in their places.
    std::function<Item(CardForm&)> fields;
};

CardDescription cardOf(Kind kind);

/// What a kind's fields are made with: the card, and the ways in which its fields behave.
class CardForm {
public:
    CardForm(Card& card, const CardDescription& description, std::function<void()> showLinked)
        : m_card(card), m_description(description), m_showLinked(std::move(showLinked))
    {}

    Card& card() const { return m_card; }
    Desk& desk() const { return m_card.desk(); }

    Editor& field(const AnyField& field, const QString& caption) { return m_card.field(field, caption); }
    /// Filled from a directory by a double click, tinted while the record can be edited.
    Editor& picked(const AnyField& field, const QString& caption, Pick pick);
    /// A text field that offers, as the user types, the texts that the organisation's documents already have there.
    Editor& withEarlierTexts(Editor& editor, const Field<QString>& field);
    /// The registration number, warned of when another document of the organisation has it.
    Editor& number(const QString& caption);
    /// An execution date: entering one takes the document off control.
    Editor& execution(const Field<Date>& date, const QString& caption);
    /// A party's field with its mail buttons, which only the editable card has.
    Item party(Editor& field, Party party);
    /// "На контроль", the control date and, where the document keeps one, the periodicity.
    Item control(Editor& date, const Field<int>* period);
    /// A remark beside a field, level with its text.
    Item note(const QString& text);
    /// "Показать": the document of the other kind that this one names. Only on the editable card.
    Item showLinked();

private:
    Card& m_card;
    const CardDescription& m_description;
    std::function<void()> m_showLinked;
};

} // namespace tarvel::correspondence
