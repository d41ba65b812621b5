#pragma once

#include "store/value.h"
#include "ui/messages.h"

namespace tarvel {

/// What a box or cell told the user when it refused what they typed. The way out of it tries the value once more and
/// then asks whether to go on without it, naming why where that try did not say so itself.
class Refusal {
public:
    /// Runs the write of `typed` as `attempt` does. False when it is refused. Within a quiet try, why it was refused
    /// is left to the question, which names the value with it: one message, not two. A busy file that only put the
    /// value off, kept, is told at once, naming its box by `caption` and the value by `shown`.
    bool attempt(const QString& typed, const Action& write, const QString& caption = {}, const QString& shown = {});
    /// Tells that `typed` cannot be read, for `reason`: by a notice as the box is left, else as the try says.
    void refuseTyped(const QString& typed, const QString& reason);
    /// Runs `retry`, after which a question follows: a text refused again for the reason told last, or one that is no
    /// value, is left to the question to name.
    bool quietly(const std::function<bool()>& retry);
    /// Runs `retry` for a way on that it stops with no question after it, as a button's act does: a text that is no
    /// value is told in a message that waits, naming the box by `caption`.
    bool inMessage(const QString& caption, const std::function<bool()>& retry);
    /// Tells now a busy file's refusal that the last quiet try left to a question that is not to come, as leaving
    /// the box tells it; any other refusal is the question's.
    void tellKeptOut(const QString& caption, const QString& shown);
    /// The text has been typed anew, so that its next refusal is told.
    void forget();
    /// Why the value was refused last.
    const QString& told() const { return m_told; }
    /// Why it was refused in the last quiet try, where that try did not say so: the question is to.
    const QString& untold() const { return m_untold; }
    /// Whether it was refused last only as the file was held past the wait, so that a later try may write it.
    bool passes() const { return m_passes; }

private:
    /// Whether the user is to be told; a cancelled step has nothing to tell.
    bool isNews(const QString& typed, const QString& reason);

    QString m_typed;
    QString m_told;
    QString m_untold;
    bool m_quiet = false;
    std::optional<QString> m_inMessage; // the caption of the box, while a way on that no question follows tries it
    bool m_passes = false;
};

/// A busy file's refusal of a typed value, told as what it is: the value stays in its box, which writes it as it is
/// left again.
QString stillInTheBox(const QString& busy);

/// The words of a refusal that a message names the box or cell by, and the value where the reason does not say it.
QString refusalIn(const QString& caption, const QString& reason, const QString& value = {});

} // namespace tarvel
