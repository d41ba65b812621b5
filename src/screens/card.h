#pragma once

#include "screens/record_list.h"
#include "ui/binding.h"
#include "ui/dialog.h"

namespace tarvel {

/// The screen of one record: the current row of a selection, usually its journal's. There is no saving: every
/// change is written at once. Whether it can be edited is the selection's decision, made anew for each record.
class Card : public Dialog {
public:
    /// What "Выход" does when a required field is empty. It warns in either case.
    enum class WhenIncomplete { Close, Stay };

    Card(Desk& desk, Selection& rows, const QString& name, const QString& title);

    Desk& desk() const { return m_desk; }
    Selection& rows() const { return m_fields.rows(); }
    Row row() const { return m_fields.row(); }
    Binding& fields() { return m_fields; }
    Editor& field(const AnyField& field, const QString& caption) { return m_fields.field(field, caption); }

    /// Previous and next, wrapping around. `logText` is about the row stepped to.
    Item stepButtons(RowText logText = {});
    /// "Пользователи": the record access list, under the name that it has in this register.
    Button& accessButton(const QString& listName, const Visibility& visibility);
    Button& exitButton(WhenIncomplete policy = WhenIncomplete::Close);
    /// Explains the two marks of fields. Shown while the record can be edited.
    Item legend(const QString& directoryMeaning = " -  Поля с заполнением из справочников",
                const QString& requiredMeaning = " -  Поля, обязательные для заполнения");

    /// Where a register has several kinds of card: a step to a row that this one does not suit hands over.
    void suits(std::function<bool(const Row&)> test) { m_suits = std::move(test); }

    /// Waits until the card closes. True when it has handed over, so a register with several kinds loops:
    /// `while (cardForCurrentRow(desk, rows)) {}`.
    bool run();

private:
    void step(int rows, const RowText& logText);

    Desk& m_desk;
    Binding m_fields;
    std::function<bool(const Row&)> m_suits;
};

} // namespace tarvel
