#pragma once

#include "support/driver.h"
#include "walk/moves.h"

#include <QSet>

namespace tarvel::walk {

/// Before each move that types into a box of a range that a prompt or a search asks (`Bounds`), types its end before
/// its start and presses the button that takes it: the refusal must name both bounds in a message that waits, and the
/// prompt must stay, showing what was typed, with no result. What was typed is put back, so that the walk's own move
/// follows as it would have.
class RangeTrial {
public:
    RangeTrial(Driver& user, std::function<void(const QString& fault)> report);

    /// Tries `move` on `screen`, which is in front; nothing is left to look at afterwards.
    Action operator()(QWidget& screen, const Move& move, const QString& key);

    /// The ranges of the screens met, each by its window and its two boxes.
    const QSet<QString>& declared() const { return m_declared; }
    /// Those whose end has been typed before the start.
    const QSet<QString>& tried() const { return m_tried; }

private:
    Driver& m_user;
    const std::function<void(const QString&)> m_report;
    QSet<QString> m_declared;
    QSet<QString> m_tried;
};

} // namespace tarvel::walk
