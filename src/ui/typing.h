#pragma once

#include "store/pending.h"
#include "store/waiting.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class QWidget;

namespace tarvel {

/// Why a value was refused, where the try that refused it left that to the question after it, and what names its box.
struct Untold {
    QString field;
    QString why;
    QString value = {}; // where `why` does not say what was refused, as a busy file's does not
    bool passes = false; // refused only as the file was held past the wait: a later try may write it
};

/// A widget in which a value can be typed but not yet taken over.
class Typing {
public:
    virtual ~Typing() = default;

    /// Takes over what is typed. When that is refused, tells the user why, keeps the text and returns false.
    virtual bool commit() = 0;
    /// Commits, and where the user is in this widget, runs what follows when it is left, as a click elsewhere would:
    /// whatever reads the row next finds it as though the focus had gone.
    virtual bool endEdit() { return commit(); }
    /// Gives up what is typed and shows the stored value again.
    virtual void revert() = 0;
    /// Puts the keyboard back where a refused value waits to be corrected.
    virtual void returnToRefused() {}
    /// The value belongs in the container, so closing the window would lose work.
    virtual bool writesRecord() const = 0;
    /// What is typed into a record and not taken over, typed and not left or refused; nothing while its write runs.
    virtual std::optional<Unwritten> unwritten() const { return std::nullopt; }
    /// Why its last try refused the value without saying so, for the question whether to go on without it to say.
    virtual std::optional<Untold> untold() const { return std::nullopt; }
    /// In a window that holds a draft: notes what it shows now, against which what is typed later is the draft's.
    virtual void beginDraft() {}
    /// What the draft holds here that it did not as it began.
    virtual std::optional<Unwritten> drafted() const { return std::nullopt; }
    /// In a prompt, whose boxes write nothing: what it holds as the prompt is answered, if anything.
    virtual std::optional<Unwritten> answered() const { return std::nullopt; }
};

/// The title of the screen that shows `widget`, as a person finds it: a journal's page in the main window, else the
/// widget's window. What a line that names an unwritten value calls its window.
QString screenTitle(const QWidget& widget);

/// What a click on `button` would have done, as a way out names it where an end that asks nothing kept the click from
/// acting: a tick or an option by the field that it sets and what it would set, a button by its caption.
Unwritten clickUndone(const QAbstractButton& button);
/// The close of `window` that could not be done, as a way out names it: kept from coming by an end that asks nothing,
/// or, given `why`, refused so.
Unwritten closeUndone(const QWidget& window, const QString& why = {});

/// Whether what is typed in `window`'s own boxes and cells is written into records, as a card's is, rather than
/// held until the window is accepted, as a prompt's or a draft's.
bool writesRecords(QWidget& window);

/// The user is in this widget, or in a part of it, whether or not its window is in front.
bool holdsFocus(const QWidget& widget);

/// Ends the edit of `typing` before the user goes on elsewhere: a value of a record that is refused is given up,
/// and the stored one shown again, if the user agrees. False when the user stays with it.
bool mayGoOn(Typing& typing);

/// Ends the edits under way inside `screen`, as a button does before its action: one question gives up every refused
/// value of a record at once. False when something is refused and the user keeps it.
bool finishTyping(QWidget& screen);

/// The same for a screen about to close, with the windows that it has opened.
bool mayLeave(QWidget& screen);

/// Another page of the tabs that hold `widget` has just been turned to: the tab bar has changed, the pages perhaps
/// not yet.
bool isTurnedAway(QWidget& widget);

/// Where `widget` is turned away while `unsettled` holds, comes back to its page later and ends the edits there as a
/// button does, so that no value is left unsettled out of sight; the page chosen follows once they are taken or given
/// up, and kept, `typing` has the keyboard again.
void settleOnItsPage(QWidget& widget, Typing& typing, std::function<bool()> unsettled);

/// Puts the keyboard in `box`, with the pages of the tabs that hold it turned to it, and its text selected, so that
/// what is typed next replaces the value refused there rather than go elsewhere or be added to it.
void returnTo(QWidget& box);

/// Whether the keyboard is going back to a refused value (`returnTo`): a box or cell that it passes through on the way,
/// as one that Tab had just come into, was not left by the person, and finishes nothing.
bool isReturningToRefused();

/// Selects the whole text of a box, to be typed over.
void selectTyped(QWidget& box);

/// Takes over what is typed in every window, as leaving each box would: where the user is, whether or not the box
/// would have been left on the way, and each value refused and kept. For a way out, before its farewell; returns what
/// stays unwritten.
std::vector<Unwritten> takeOverTyped();

/// Marks a window whose boxes write nothing until it is accepted, such as a new user's or a letter's, once its boxes
/// show what it opens with: an end that asks nothing closes it, and names what was typed there instead, a secret by
/// its mask.
void holdsADraft(QWidget& window);

/// While it lives, as a command runs: what the prompts that it opens hold as they are answered, such as a new claim's
/// date, which the command writes once they have closed. Where an end that asks nothing keeps the command from
/// writing, it names them with the command's act.
class PromptsAnswered {
public:
    PromptsAnswered();
    ~PromptsAnswered();
    PromptsAnswered(const PromptsAnswered&) = delete;
    PromptsAnswered& operator=(const PromptsAnswered&) = delete;

    /// The command under way here, if any.
    static PromptsAnswered* underWay();
    /// `prompt` has been answered, and closes: a window that writes its own draft names it itself.
    void add(QWidget& prompt);
    const std::vector<Unwritten>& answers() const { return m_answers; }

private:
    PromptsAnswered* m_outer;
    std::vector<Unwritten> m_answers;
};

/// Takes over what is typed where the focus is, typed and not left nor refused, as its leaving would: for a question
/// about to take the keyboard, so that a write that waits for the file comes before the question and not beneath it,
/// where the answer clicked meanwhile would be lost.
void takeOverBeforeAQuestion();

/// While it lives, the value typed or chosen as `what` says is being written by `write`: how an end that cannot return
/// to that write writes it anew. It is a person's write, whatever it reads first (`AskedWrite`).
class TypedWrite {
public:
    TypedWrite(Unwritten what, std::function<void()> write);
    ~TypedWrite();
    TypedWrite(const TypedWrite&) = delete;
    TypedWrite& operator=(const TypedWrite&) = delete;

    /// The one under way here, if any.
    static const TypedWrite* underWay();
    const Unwritten& what() const { return m_what; }
    void writeAnew() const { m_write(); }

private:
    const TypedWrite* m_outer;
    const AskedWrite m_asked;
    Unwritten m_what;
    std::function<void()> m_write;
};

/// While it lives, what runs answers what was just typed into `box`, as a search does as the person types: keys typed
/// while it waits for the file are the box's own, however the wait ends.
class AnsweringTyping {
public:
    explicit AnsweringTyping(QWidget* box);
    ~AnsweringTyping();
    AnsweringTyping(const AnsweringTyping&) = delete;
    AnsweringTyping& operator=(const AnsweringTyping&) = delete;

    /// The box typed into, if what runs here answers typing.
    static QWidget* box();

private:
    QWidget* m_outer;
};

} // namespace tarvel
