/*
 * Ties boxes to the current row of a selection, in both directions. Boxes get closures from
 * `field` that check, write or keep a value, while the selection's signals come back through
 * `reload`, which refreshes the boxes and then runs the followers. Boxes and binding may go in
 * either order, so each holds the other by QPointer; the selection is held by plain reference and
 * has to outlive both.
 */
#include "ui/binding.h"

#include "ui/column.h"

#include "store/kept_writes.h"
#include "ui/button.h"
#include "ui/typed_rules.h"

#include <QTimer>

namespace tarvel {

Binding::Binding(Selection& rows, const Marks& marks) : m_rows(rows), m_marks(marks)
{
    rows.reread();
    // New values of the same rows spare what is being typed; only a move to another row, below,
    // drops it.
    connect(&rows, &Selection::rowsChanged, this, [this] { attempt([this] { reload(false); }); });
    connect(&rows, &Selection::reset, this, [this] { attempt([this] { reload(false); }); });
    connect(&rows, &Selection::currentChanged, this, [this] { attempt([this] { reload(true); }); });
}

Binding& Binding::ownedBy(QObject& owner, Selection& rows, const Marks& marks)
{
    auto* binding = new Binding(rows, marks);
    binding->setParent(&owner);
    return *binding;
}

Editor& Binding::field(const AnyField& field, const QString& caption)
{
    requireOwnField(m_rows.table(), field);
    const Row current = row();
    auto* editor = new Editor(field.kind(), caption);
    editor->setObjectName(field.name());
    editor->m_rows = &m_rows;
    editor->m_field = &field;
    // The binding may go before its boxes, as a dialog's closes: its captions are then the schema's.
    const auto shownAs = [binding = QPointer(this)](const AnyField& shown) {
        return binding ? binding->captionOf(shown) : QString();
    };
    // The row is asked for when the rule runs, so a box made on one record checks against
    // whichever is current by then.
    editor->m_rule = [&rows = m_rows, &field, shownAs](const Value& value) {
        requireTypedValue(field, rows.current(), value, shownAs);
    };
    // The write lives in its box, whose totals it reads.
    editor->m_write = [&rows = m_rows, &field, shownAs, editor, binding = QPointer(this)](const Value& value) {
        // Stands in once the binding is gone. The totals are otherwise read at each write, so one
        // declared after this box still counts.
        static const std::vector<ShownTotal> none;
        rows.write(withTotals(field, rows.current(), value, editor->m_totals, shownAs,
                              binding ? binding->m_shownTotals : none));
    };
    // A choice that a busy file keeps back shows as chosen until it is written; then the boxes show the file again.
    editor->m_keptSettled = [binding = QPointer(this)] {
        // Put off to the event loop, and dropped by Qt if the binding goes first, which is why the
        // inner lambda can hold a plain pointer.
        if (binding)
            QTimer::singleShot(0, binding,
                               [binding = binding.data()] { attempt([binding] { binding->reload(false); }); });
    };
    // What follows from it is worked out as it is written, from the file as it then stands.
    editor->m_keep = [&rows = m_rows, &field, editor](const Value& value, const Unwritten& chosen) {
        // Value and totals are copied, since this may run when the box is no longer there.
        const FollowOn totals = [&field, value, totals = editor->m_totals](Store& db, const Row& row) {
            if (!totals.empty())
                db.update(row.id(), withTotals(row, {{&field, value}}, totals));
        };
        // The row's id is taken now: moving to another record before the write leaves the choice
        // with its own row.
        keepChosenIn(rows, rows.currentId(), {{&field, value}}, chosen, editor->m_keptSettled, totals);
    };
    editor->m_directoryColour = m_marks.directory;
    editor->m_recordIsReadOnly = !m_rows.mayEdit(current);
    // A choice still kept back goes before the file's value, which would otherwise show the old
    // one as if nothing had been chosen.
    editor->setValue(keptChoice(m_rows.db(), current.id(), field).value_or(current.value(field)));
    editor->applyLook();
    m_editors.emplace_back(editor, &field);
    return *editor;
}

Editor& Binding::editorOf(const AnyField& field) const
{
    // Boxes already destroyed are passed over; of two living ones for a field, the first made is
    // found.
    const auto bound = std::ranges::find_if(
        m_editors, [&field](const auto& editor) { return editor.second == &field && editor.first; });
    if (bound == m_editors.end())
        qFatal("No box is bound to the field %s", qPrintable(field.name()));
    return *bound->first;
}

QString Binding::captionOf(const AnyField& field) const
{
    const auto bound = std::ranges::find_if(
        m_editors, [&field](const auto& editor) { return editor.second == &field && editor.first; });
    return bound == m_editors.end() ? QString() : bound->first->caption();
}

Editor& Binding::computed(const QString& caption, std::function<QString(const Row&)> text)
{
    Editor& editor = input(caption).locked();
    // Holds the box by plain reference, so the box must live for as long as the binding may
    // reload.
    follow([&editor, text = std::move(text)](const Row& row) { editor.set(text(row)); });
    return editor;
}

Editor& Binding::computed(ShownTotal total)
{
    // Takes its own copies of figure and kind, because the total itself is moved away below.
    Editor& editor = computed(total.caption, [figure = total.figure, kind = total.kind](const Row& row) {
        return shownText(kind, figure(row));
    });
    m_shownTotals.push_back(std::move(total));
    return editor;
}

Button& Binding::whileEditable(Button& button)
{
    follow([this, &button](const Row& row) { button.shownIf(m_rows.mayEdit(row)); });
    return button;
}

void Binding::follow(std::function<void(const Row&)> update)
{
    // Run before it is stored: an update that throws here is never registered.
    update(row());
    m_followers.push_back(std::move(update));
}

bool Binding::lacksRequiredValue() const
{
    return std::ranges::any_of(m_editors, [](const auto& bound) {
        return bound.first && bound.first->isRequired() && isBlank(bound.first->value());
    });
}

void Binding::reload(bool dropTyping)
{
    const Row current = row();
    const bool readOnly = !m_rows.mayEdit(current);
    for (const auto& [editor, field] : m_editors) {
        if (!editor)
            continue;
        const Value stored = keptChoice(m_rows.db(), current.id(), *field).value_or(current.value(*field));
        // With 500 stored, an untouched box showing 300 takes 500; one where 450 was typed keeps
        // 450, unless typing is dropped.
        if (dropTyping || (!editor->isModified() && editor->value() != stored))
            editor->setValue(stored);
        // Another record is another edit, which begins when the user comes into the box: the box left holding the
        // focus has none yet.
        if (dropTyping)
            editor->m_finished = holdsFocus(*editor->box());
        if (std::exchange(editor->m_recordIsReadOnly, readOnly) != readOnly)
            editor->applyLook();
    }
    // Last, so that a follower which looks at a box finds it already refreshed.
    for (const auto& update : m_followers)
        update(current);
}

} // namespace tarvel
