#pragma once

#include "support/driver.h"
#include "support/other_workstation.h"
#include "walk/moves.h"

#include <QPointer>
#include <QSet>

#include <optional>

namespace tarvel::walk {

/// On each screen whose typing into a box waits for the held file: the move's keys typed there, then, while the wait is
/// under way, a click into a box of another window and keys there. They must end where the same click and keys end
/// with the file free. The other window is one that stands beside the screen,
/// such as the journal behind a card, or else the event log, opened beside it for the trial where the person may open
/// it.
class KeysTrial {
public:
    /// `hold` has another workstation hold the whole file, if it can be had.
    KeysTrial(Driver& user, OtherWorkstation& other, std::function<bool()> hold,
              std::function<void(const QString& fault)> report);

    /// `move` typed into a box of `screen`, which is in front, and waited for the held file; `closeDown` closes what
    /// a run opened above the screen. Once for each screen.
    void operator()(QWidget& screen, const Move& move, const QString& key, const std::function<void()>& closeDown);

    int tried() const { return m_tried; }
    /// Screens with no other window to type into.
    int alone() const { return m_alone; }

private:
    /// Where the keys of one run end: the screen in front, the box, the focus of the screen's window and of the other.
    using Ended = QStringList;
    std::optional<Ended> typeAcross(bool held, QWidget& screen, const Move& move,
                                    const std::function<void()>& closeDown);
    /// A box of another window to click into, opening the event log beside the screen for it if need be.
    QWidget* boxBeside(const QWidget& screen, QPointer<QWidget>& opened);

    Driver& m_user;
    OtherWorkstation& m_other;
    const std::function<bool()> m_hold;
    const std::function<void(const QString&)> m_report;
    QSet<QString> m_screens; // tried already
    int m_tried = 0;
    int m_alone = 0;
};

} // namespace tarvel::walk
