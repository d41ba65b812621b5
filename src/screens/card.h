#pragma once

#include "screens/record_list.h"
#include "ui/binding.h"
#include "ui/dialog.h"

#include <optional>

namespace tarvel {

/// A card's name in either of its forms: a stem, the form's ending, then the variant that the caller opens. A
/// read-only twin mostly ends in "p" (`vvoddov20`, `vvoddov20p`), in some registers in "wp" (`vvoddog1wp`); the
/// counterparties' edit cards end in letters that their view cards lack (`kartka`, `kartk`).
class CardName {
public:
    /// One name for both forms.
    CardName(const QString& name) : m_stem(name) {}
    CardName(const char* name) : m_stem(name) {}
    CardName(QString stem, QString editing, QString viewing, QString variant = {})
        : m_stem(std::move(stem)), m_editing(std::move(editing)), m_viewing(std::move(viewing)),
          m_variant(std::move(variant))
    {}
    /// A read-only twin, named as the editable card with an ending.
    static CardName withTwin(const QString& editable, const QString& ending = "p") { return {editable, {}, ending}; }

    QString of(bool editable) const { return m_stem + (editable ? m_editing : m_viewing) + m_variant; }

private:
    QString m_stem;
    QString m_editing;
    QString m_viewing;
    QString m_variant;
};

/// The screen of one record: the current row of a selection, usually its journal's. There is no saving: every
/// change is written at once. Whether it can be edited is the selection's decision, made anew for each record.
///
/// A card opens in its editable form or in its read-only one, as the selection allows for the row it opens on. The
/// two forms are one declaration: `editOnly` and `byMode` write what really differs between them.
class Card : public Dialog {
public:
    /// What "Выход" does when a required field is empty. It warns in either case.
    enum class WhenIncomplete { Close, Stay };

    Card(Desk& desk, Selection& rows, const CardName& name, const QString& title);

    Desk& desk() const { return m_desk; }
    Selection& rows() const { return m_fields.rows(); }
    Row row() const { return m_fields.row(); }
    Binding& fields() { return m_fields; }
    Editor& field(const AnyField& field, const QString& caption) { return m_fields.field(field, caption); }
    /// Puts the cursor into the box of that field.
    void focus(const AnyField& field) { m_fields.editorOf(field).setFocus(); }

    /// The form that the card opened in. It stays for the card's life, whichever row the user steps to.
    bool isEditing() const { return m_editing; }
    /// What only one of the forms shows. The item is made in both, and hidden in the other.
    Item editOnly(const Item& item) const { return shownIf(m_editing, item); }
    Item viewOnly(const Item& item) const { return shownIf(!m_editing, item); }
    /// A value, such as a caption or a flag, that differs between the forms.
    template <typename T>
    T byMode(T editing, T viewing) const
    {
        return m_editing ? std::move(editing) : std::move(viewing);
    }
    QString byMode(const char* editing, const char* viewing) const { return m_editing ? editing : viewing; }

    /// Previous and next, wrapping around. `logText` is about the row stepped to.
    Item stepButtons(RowText logText = {});
    /// "Пользователи": the record access list, under the name that it has in this register.
    Button& accessButton(const QString& listName, const Visibility& visibility);
    Button& exitButton(WhenIncomplete policy = WhenIncomplete::Close, const QString& caption = "Выход");
    /// Explains the two marks of fields, or only the first where no field is required. Shown while the record can be
    /// edited.
    Item legend(const QString& directoryMeaning = " -  Поля с заполнением из справочников",
                const QString& requiredMeaning = " -  Поля, обязательные для заполнения");

    /// The field of a registration number. Each time the user leaves it, the warning `warningName` says so when
    /// `isRepeated` finds its number on another record; the number stays as typed. Left as it stood, the look only
    /// glances, so that a busy file holds up nothing for it. `kind` begins the warning
    /// ("Регистрационный номер 12 уже есть у другого документа.").
    Editor& uniqueNumber(const Field<QString>& number, const QString& caption, const QString& warningName,
                         const QString& kind, std::function<bool(const Row&)> isRepeated);

    /// After a print on paper the arrows walk the rows that `period` finds, the journal's period, in the order in
    /// force. The row printed stays in hand until they leave it; the journal's own filter comes back as the card
    /// closes.
    void walkPeriodAfterPrint(const Filter& period);

    /// Where a register has several kinds of card: a step to a row that this one does not suit hands over.
    void suits(std::function<bool(const Row&)> test) { m_suits = std::move(test); }

    /// Waits until the card closes. True when it has handed over, so a register with several kinds loops:
    /// `while (cardForCurrentRow(desk, rows)) {}`.
    bool run();

private:
    void step(int rows, const RowText& logText);

    Desk& m_desk;
    bool m_editing;
    Binding m_fields;
    std::function<bool(const Row&)> m_suits;
    std::optional<Filter> m_journalFilter;
    QMetaObject::Connection m_leavingPrinted;
};

} // namespace tarvel
