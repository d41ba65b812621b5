/*
 * Disables controls as locked and tells screen readers about it. `setLocked` leaves a mark on the
 * control, and the factory that `installLockedAccessibility` registers reads it when Qt asks for a
 * view of a widget; line boxes are judged by their own state instead of the mark. Qt keeps a view
 * once it is made, so each change of state has to delete the old one, or the reader would go on
 * hearing of the former state.
 */
#include "ui/locked_look.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace tarvel {

namespace {

// Written by `setLocked` and read by the factory; a widget that was never locked lacks it, which
// reads as false.
constexpr const char* lockedProperty = "locked";

// Check boxes and radio buttons are abstract buttons too, so they are asked about first; the other
// way round they would be announced as plain buttons.
QAccessible::Role roleOf(const QWidget& control)
{
    if (qobject_cast<const QCheckBox*>(&control))
        return QAccessible::CheckBox;
    if (qobject_cast<const QRadioButton*>(&control))
        return QAccessible::RadioButton;
    if (qobject_cast<const QComboBox*>(&control))
        return QAccessible::ComboBox;
    if (qobject_cast<const QAbstractButton*>(&control))
        return QAccessible::Button;
    return QAccessible::Grouping;
}

/// What a screen reader learns of a locked control: its kind, name and value, and that it cannot be changed.
class LockedControl : public QAccessibleWidget {
public:
    explicit LockedControl(QWidget* control) : QAccessibleWidget(control, roleOf(*control)) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        // The view is made from the bare widget class, which knows nothing of check marks, so they
        // are added here.
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget()); button && button->isCheckable()) {
            state.checkable = true;
            state.checked = button->isChecked();
        }
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        const auto* button = qobject_cast<const QAbstractButton*>(widget());
        // A name given to the widget on purpose goes before the button's text.
        if (kind == QAccessible::Name && button && widget()->accessibleName().isEmpty())
            return button->text();
        if (const auto* list = qobject_cast<const QComboBox*>(widget()); list && kind == QAccessible::Value)
            return list->currentText();
        return QAccessibleWidget::text(kind);
    }
};

/// A line box that takes no typing, read-only or disabled, as a screen reader sees it: its text can be read, but it is
/// not editable, which the toolkit's own view of the box claims all the same.
class LockedLine : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LockedLine(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    // Readers get at the text functions through this cast; without it the box would offer no text
    // to move through.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // A box can be here for being disabled alone, so this follows the box, while `editable` is
        // cleared in both cases.
        state.readOnly = box().isReadOnly();
        state.editable = false;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? shown() : QAccessibleWidget::text(kind);
    }

    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        // A line box has at most one selection, number 0. Without one, the range is 0 to 0, since
        // the box itself would give -1 as the start.
        if (index == 0 && box().hasSelectedText()) {
            *start = box().selectionStart();
            *end = box().selectionEnd();
        }
    }
    int selectionCount() const override { return box().hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { box().deselect(); }
    // The box wants a length where the interface gives an end: from 2 to 5 is a length of 3.
    void setSelection(int, int start, int end) override { box().setSelection(start, end - start); }
    int cursorPosition() const override { return box().cursorPosition(); }
    void setCursorPosition(int position) override { box().setCursorPosition(position); }
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return int(shown().size()); }
    // The left edge is the width of the text before the character. At the end of the text there is
    // no character, so the width is 0. The result is in screen coordinates, as the interface
    // requires.
    QRect characterRect(int offset) const override
    {
        const QFontMetrics metrics = box().fontMetrics();
        const QString text = shown();
        const int x = metrics.horizontalAdvance(text.left(offset));
        const int width = offset < text.size() ? metrics.horizontalAdvance(text.at(offset)) : 0;
        const QRect inside = box().contentsRect();
        return {box().mapToGlobal(QPoint(inside.left() + x, inside.top())), QSize(width, inside.height())};
    }
    int offsetAtPoint(const QPoint& point) const override { return box().cursorPositionAt(box().mapFromGlobal(point)); }
    // Moving the cursor makes the box scroll to it.
    void scrollToSubstring(int, int end) override { box().setCursorPosition(end); }
    // No formatting is reported: an empty range at the offset and no attributes.
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    // The cast holds because the constructor accepts nothing but a line box.
    QLineEdit& box() const { return *static_cast<QLineEdit*>(widget()); }
    // The text as displayed, so a box that masks its input gives the reader the mask and not what
    // was typed.
    QString shown() const { return box().displayText(); }
};

/// Forgets a line box's view for screen readers when the box comes to take typing or stops, so that the next view
/// is made for its new state.
class ReadOnlyWatch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ReadOnlyChange || event->type() == QEvent::EnabledChange)
            QAccessible::deleteAccessibleInterface(
                QAccessible::uniqueId(QAccessible::queryAccessibleInterface(watched)));
        // The event goes on to the box, which has to react to the change itself.
        return false;
    }
};

QAccessibleInterface* lockedLine(QLineEdit& box)
{
    static auto* const watch = new ReadOnlyWatch(qApp);
    // Boxes that take typing are watched as well, since they may stop later. Installing the same
    // filter again does not double it, so asking for a view repeatedly does no harm.
    box.installEventFilter(watch);
    // Null leaves the box to Qt's own view, which suits one that can be edited.
    return box.isReadOnly() || !box.isEnabled() ? new LockedLine(&box) : nullptr;
}

// Line boxes are dealt with first and never reach the check of the mark, even where `setLocked`
// has set it. For objects that are no widgets, and for controls without the mark, null lets Qt go
// on to its own views.
QAccessibleInterface* lockedControl(const QString&, QObject* object)
{
    if (auto* box = qobject_cast<QLineEdit*>(object))
        return lockedLine(*box);
    auto* control = qobject_cast<QWidget*>(object);
    return control && control->property(lockedProperty).toBool() ? new LockedControl(control) : nullptr;
}

} // namespace

void setLocked(QWidget& control, bool locked)
{
    // Comes before the early return, so the control is enabled or disabled even when the mark
    // already agrees.
    control.setEnabled(!locked);
    if (control.property(lockedProperty).toBool() == locked)
        return;
    control.setProperty(lockedProperty, locked);
    QList<QWidget*> parts{&control};
    // The buttons inside have views of their own, so they are marked too. Only those present at
    // the call are found, so a control is to be filled before it is locked.
    for (QAbstractButton* option : control.findChildren<QAbstractButton*>()) {
        option->setProperty(lockedProperty, locked);
        parts += option;
    }
    // A screen reader's view of a control was made for the other state.
    for (QWidget* part : parts)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(part)));
}

// Views that exist already are not replaced by this, so it is to run before a screen reader asks
// about the controls.
void installLockedAccessibility()
{
    QAccessible::installFactory(lockedControl);
}

} // namespace tarvel
