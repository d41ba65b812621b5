#pragma once

class QWidget;

namespace tarvel {

/// A widget in which a value can be typed but not yet taken over.
class Typing {
public:
    virtual ~Typing() = default;

    /// Takes over what is typed. When that is refused, tells the user why, keeps the text and returns false.
    virtual bool commit() = 0;
    /// Commits, and where the user is in this widget, runs what follows when it is left, as a click elsewhere would:
    /// whatever reads the row next finds it as though the focus had gone.
    virtual bool endEdit() { return commit(); }
    virtual void revert() = 0;
    /// The value belongs in the container, so closing the window would lose work.
    virtual bool writesRecord() const = 0;
};

/// The user is in this widget, or in a part of it, whether or not its window is in front.
bool holdsFocus(const QWidget& widget);

/// Ends the edit under way inside `screen`, as a button does before its action; false when something is refused.
bool finishTyping(QWidget& screen);

/// The same for a screen about to close, where the user may instead give up what cannot be saved.
bool mayLeave(QWidget& screen);

} // namespace tarvel
