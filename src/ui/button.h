#pragma once

#include "ui/messages.h"

#include <QPushButton>

namespace tarvel {

/// A button that first ends the edit under way in its window, and reports a failure of its action.
class Button : public QPushButton {
public:
    Button(const QString& caption, Action action);

    Button& withIcon(const QString& name);
    /// Puts the caption and a picture in one colour.
    Button& coloured(const QColor& colour, const QString& iconName);
    Button& withTip(const QString& tip);
    /// The dialog's main button, which Enter presses.
    Button& primary();
    Button& shownIf(bool shown);
    Button& enabledIf(bool enabled);
    /// For leaving without taking over what is typed.
    Button& cancelling();
    /// Its act writes what the person asked for: a wait within it is a write's from its first look, whatever it reads
    /// first. A button that only reads, prints or opens a window is not one.
    Button& writes();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_cancels = false;
    bool m_writes = false;
};

// Like every widget made for a layout, a button belongs to the screen that it is put on.

Button& button(const QString& caption, Action action);
/// A picture without a caption. The tooltip also names it for screen readers.
Button& iconButton(const QString& icon, const QString& tip, Action action);

/// Switches between two states: `offCaption` in blue, and `onCaption` in red while something is open to change.
Button& toggleButton(const QString& offCaption, const QString& onCaption, std::function<void(bool on)> action);

} // namespace tarvel
