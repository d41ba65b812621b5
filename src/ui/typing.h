#pragma once

class QWidget;

namespace tarvel {

/// A widget in which a value can be typed but not yet taken over.
class Typing {
public:
    virtual ~Typing() = default;

    /// Takes over what is typed. When that is refused, tells the user why, keeps the text and returns false.
    virtual bool commit() = 0;
    virtual void revert() = 0;
    /// The value belongs in the container, so closing the window would lose work.
    virtual bool writesRecord() const = 0;
};

/// Commits everything that is being typed inside `screen`; false when something is refused.
bool finishTyping(QWidget& screen);

/// The same for a screen about to close, where the user may instead give up what cannot be saved.
bool mayLeave(QWidget& screen);

} // namespace tarvel
