#pragma once

#include "store/value.h"
#include "ui/messages.h"

namespace tarvel {

/// What a box or cell told the user when it refused what they typed. The way out of it tries the value once more and
/// then asks whether to go on without it: refused again for the reason told already, the question alone says so.
class Refusal {
public:
    /// Runs the write of `typed` as `attempt` does. False when it is refused.
    bool attempt(const QString& typed, const Action& write);
    /// Tells that `typed` is no value of that kind.
    void refuseTyped(Kind kind, const QString& typed);
    /// Runs `retry`, within which a text refused again for the reason told last is not told again.
    bool quietly(const std::function<bool()>& retry);
    /// The text has been typed anew, so that its next refusal is told.
    void forget();
    /// Why the value was refused last.
    const QString& told() const { return m_told; }
    /// Whether it was refused last only as the file was held past the wait, so that a later try may write it.
    bool passes() const { return m_passes; }

private:
    /// Whether the user is to be told; a cancelled step has nothing to tell.
    bool isNews(const QString& typed, const QString& reason);

    QString m_typed;
    QString m_told;
    bool m_quiet = false;
    bool m_passes = false;
};

} // namespace tarvel
