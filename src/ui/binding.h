#pragma once

#include "store/selection.h"
#include "ui/editor.h"
#include "ui/theme.h"
#include "ui/typed_rules.h"

#include <QObject>

namespace tarvel {

class Button;

/// Keeps editors on the current row of a selection. They follow the row, write each change at once, and are
/// read-only whenever the selection says that this row may not be edited.
class Binding : public QObject {
public:
    Binding(Selection& rows, const Marks& marks);
    /// Editors outside a card, such as a box beside a list: the binding lives as long as `owner`.
    static Binding& ownedBy(QObject& owner, Selection& rows, const Marks& marks = {});

    Selection& rows() const { return m_rows; }
    Row row() const { return m_rows.current(); }

    Editor& field(const AnyField& field, const QString& caption);
    /// The editor made for that field; there must be one.
    Editor& editorOf(const AnyField& field) const;
    /// The caption of the box of that field, or nothing where it has none.
    QString captionOf(const AnyField& field) const;
    /// A locked box with a text worked out from the row.
    Editor& computed(const QString& caption, std::function<QString(const Row&)> text);
    /// A locked box with a total worked out from the row. A change of a box of the binding is refused where it would
    /// leave the total more than the box can show, as a stored total's is (`withTotals`).
    Editor& computed(ShownTotal total);
    /// Hides a button that changes the record while the record is read-only.
    Button& whileEditable(Button& button);
    /// Runs now, and again whenever the row or its values may have changed.
    void follow(std::function<void(const Row&)> update);

    bool lacksRequiredValue() const;
    /// Each editor made for a field, with that field.
    const std::vector<std::pair<QPointer<Editor>, const AnyField*>>& editors() const { return m_editors; }

private:
    void reload(bool dropTyping);

    Selection& m_rows;
    Marks m_marks;
    std::vector<std::pair<QPointer<Editor>, const AnyField*>> m_editors;
    std::vector<std::function<void(const Row&)>> m_followers;
    std::vector<ShownTotal> m_shownTotals;
};

} // namespace tarvel
