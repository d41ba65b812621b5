#include "ui/locked_look.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace tarvel {

namespace {

constexpr const char* lockedProperty = "locked";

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
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget()); button && button->isCheckable()) {
            state.checkable = true;
            state.checked = button->isChecked();
        }
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        const auto* button = qobject_cast<const QAbstractButton*>(widget());
        if (kind == QAccessible::Name && button && widget()->accessibleName().isEmpty())
            return button->text();
        if (const auto* list = qobject_cast<const QComboBox*>(widget()); list && kind == QAccessible::Value)
            return list->currentText();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* lockedControl(const QString&, QObject* object)
{
    auto* control = qobject_cast<QWidget*>(object);
    return control && control->property(lockedProperty).toBool() ? new LockedControl(control) : nullptr;
}

} // namespace

void setLocked(QWidget& control, bool locked)
{
    control.setEnabled(!locked);
    if (control.property(lockedProperty).toBool() == locked)
        return;
    control.setProperty(lockedProperty, locked);
    QList<QWidget*> parts{&control};
    for (QAbstractButton* option : control.findChildren<QAbstractButton*>()) {
        option->setProperty(lockedProperty, locked);
        parts += option;
    }
    // A screen reader's view of a control was made for the other state.
    for (QWidget* part : parts)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(part)));
}

void installLockedAccessibility()
{
    QAccessible::installFactory(lockedControl);
}

} // namespace tarvel
