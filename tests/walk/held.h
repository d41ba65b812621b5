#pragma once

#include "support/driver.h"
#include "support/other_workstation.h"
#include "walk/keys.h"
#include "walk/moves.h"

namespace tarvel::walk {

/// Makes each move once first while another workstation holds the whole data file, for as long as the program waits
/// and longer, and reports where the program goes against its waiting policy: the window keeps answering (its thread
/// sleeps past a glance only behind the notice, and for the half second before it), each wait that shows its notice
/// gives up and tells so once, and nothing is told that no wait came before; what was typed stays in its box, nothing
/// is written once the file is free that was not asked for again; and once it is free the screen is what its boxes
/// ask, as the same move makes it with the file free all along. Where typing into a box waited, keys typed across
/// windows meanwhile end as with the file free (`KeysTrial`).
class HeldTrial {
public:
    HeldTrial(Driver& user, TestClock& clock, OtherWorkstation& other, const Store& programs,
              std::function<void(const QString& fault)> report);

    /// Tries `move` on `screen`, which is in front, and gives what to look at once the walk has made it as usual.
    Action operator()(QWidget& screen, const Move& move, const QString& key);

    int tried() const { return m_tried; }
    /// The trial of keys typed across windows, on the screens whose typing waited.
    const KeysTrial& keys() const { return m_keys; }
    /// Those that found the file held by the program's own work, which another workstation could not then take.
    int notHeld() const { return m_notHeld; }

private:
    /// What a screen's controls ask for, its boxes and tabs, and what it shows of that: the rows of its lists, its
    /// counts, and whether it says that rows were left unread.
    struct Shown {
        QStringList asked;
        QStringList rows;
    };
    static Shown shownBy(const QWidget& screen);

    bool holdTheFile();
    /// Goes on past the waits and their messages while the file is held, and adds a T to what came for each message
    /// that tells of it.
    void goOnWhileHeld(QString& came);
    void judgeWaits(const QString& came, std::chrono::microseconds sleptOutside, const QString& key);
    /// Closes what the trial opened above `screen`, or above whatever stood in front before it.
    void closeDownTo(const QPointer<QWidget>& screen, const QList<QPointer<QWidget>>& openBefore);
    bool isInFront(const QPointer<QWidget>& screen) const { return screen && &m_user.screen() == screen; }

    Driver& m_user;
    TestClock& m_clock;
    OtherWorkstation& m_other;
    const Store& m_programs;
    const std::function<void(const QString&)> m_report;
    QStringList m_toldOf; // the tables that the messages of a trial name
    int m_tried = 0;
    int m_notHeld = 0;
    KeysTrial m_keys;
};

} // namespace tarvel::walk
