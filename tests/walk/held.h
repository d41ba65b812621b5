#pragma once

#include "store/pending.h"
#include "support/driver.h"
#include "support/other_workstation.h"
#include "ui/grid.h"
#include "walk/keys.h"
#include "walk/moves.h"

#include <QMap>
#include <QSet>

#include <map>
#include <set>

namespace tarvel::walk {

/// How long another workstation holds the file for a move.
enum class Hold {
    PastTheWait, // the program gives up
    FreedWithinTheWait, // it lets go behind the notice, before the program's patience runs out
};

/// Makes each move once first while another workstation holds the whole data file, and reports where the program goes
/// against its waiting policy: the window keeps answering (its thread sleeps past a glance only behind the notice, and
/// for the half second before it), and what was typed stays in its box.
/// Held past the wait, each wait that shows its notice gives up and tells so once, and nothing is told that no wait
/// came before; nothing is written once the file is free that was not asked for again; and once it is free the screen
/// and the file are what its controls ask, as the same move makes them with the file free all along. Where typing into
/// a box waited, keys typed across windows meanwhile end as with the file free (`KeysTrial`).
/// A figure or a date is typed after coming into its box or cell by one of the ways that a person does, each move of
/// a kind of box taking the next way in turn, and left as a person leaves it; held past the wait, what a cell's write
/// gave up shows in its cell as typed, a choice kept, and freed within it, the same typed again with the file free
/// changes nothing.
/// Freed within the wait, nothing tells of the busy file, and the move leaves the screen and the file as it leaves
/// them with the file free.
/// At the first move of each kind that writes in each window (typing into a box or a cell, a control set, a button),
/// a desktop's end comes within its wait instead, made in place: it names the window, and the field and value typed,
/// stores nothing that the file kept from it, and, the file let go as the end has left the wait, stores what the move
/// stores with the file free, or names it.
class HeldTrial {
public:
    HeldTrial(Driver& user, TestClock& clock, OtherWorkstation& other, const Store& programs, Hold hold,
              std::function<void(const QString& fault)> report);

    /// Tries `move` on `screen`, which is in front, and gives what to look at once the walk has made it as usual.
    Action operator()(QWidget& screen, const Move& move, const QString& key);

    int tried() const { return m_tried; }
    /// The ways into a box or a cell that typing took, of each kind of box and editor.
    const std::map<QString, std::map<QString, int>>& waysInto() const { return m_waysInto; }
    /// The moves within whose wait a desktop's end came.
    int ended() const { return int(m_endsTried.size()); }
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
    /// What a move has left: the screen in front, what it shows, and the file.
    struct Left {
        QString front;
        Shown shown;
        QMap<QString, QByteArray> file;
    };
    Left leftBy(const QWidget& screen);
    /// What each table holds now, read again only where the program has written since.
    const QMap<QString, QByteArray>& fileNow();
    /// The faults of `now` against `before`, as `what` says each came. Held past the wait, a move's controls may
    /// stand otherwise than with the file free; where they stand the same, the rows and the file must be the same.
    void compare(const Left& before, const Left& now, const QString& what, const QString& key);

    /// What a choice of a record's shows: before it, held past the wait and then free, undone, and made free.
    struct Choice {
        Shown before;
        Shown held;
        Shown undone;
        Shown free;
    };
    /// A choice that the file held past the wait is kept, unless told that it is not, and never told to be made
    /// again, which would undo it.
    void judgeChoice(const Choice& choice, const QStringList& told, const QString& key);

    /// Where a move sets out from, beside its controls: the focus and the current row of each list.
    struct Footing {
        QPointer<QWidget> focus;
        std::vector<std::pair<QPointer<Grid>, RowId>> rows;
    };
    static Footing footingOn(const QWidget& screen);
    /// False where a list cannot stand on its row again, as one whose rows are still being read.
    bool regain(const Footing& footing);

    /// After a move freed within the wait, what to compare with the same move made with the file free from the same
    /// footing.
    Action comparedWithFree(const QPointer<QWidget>& screen, const QList<QPointer<QWidget>>& openBefore,
                            const Move& move, const QString& key, QStringList written, const Footing& footing);

    /// The way into the box or cell that a move of typing takes: of the ways there, the one taken least so far into
    /// its kind of box and editor, so that each kind meets every way while each move is made once.
    const Entry* wayInto(const Move& move);

    /// The kind of a move that writes, by which its window tries an end once; none for the others.
    static QString kindOf(const Move& move);
    /// A desktop's end within the wait in front, which `move` on the screen of `title` began, and perhaps `closed`;
    /// whether what it says names it.
    bool endWithin(const QString& title, bool closed, const Move& move, const QString& key);
    /// Whether what the end said names the move's screen, or, `closed` by the move, the act of the command behind it.
    bool judgeEnd(const QString& title, bool closed, const Move& move, const std::vector<Unwritten>& said,
                  const QStringList& stored, const QString& key);

    bool holdTheFile();
    /// Goes on past the waits and their messages while the file is held, and adds a T to what came for each message
    /// that tells of it.
    void goOnWhileHeld(QString& came);
    /// Goes on past the waits until the other workstation has let go, and tells each message of a busy file by a T.
    void goOnUntilFreed(QString& came);
    void judgeWaits(const QString& came, std::chrono::microseconds sleptOutside, const QString& key);
    /// Closes what the trial opened above `screen`, or above whatever stood in front before it.
    void closeDownTo(const QPointer<QWidget>& screen, const QList<QPointer<QWidget>>& openBefore);
    bool isInFront(const QPointer<QWidget>& screen) const { return screen && &m_user.screen() == screen; }

    Driver& m_user;
    TestClock& m_clock;
    OtherWorkstation& m_other;
    const Store& m_programs;
    const Hold m_hold;
    const std::function<void(const QString&)> m_report;
    QStringList m_toldOf; // the tables that the messages of a trial name
    QStringList m_told; // the first line of each message of a busy file in the move
    QMap<QString, QByteArray> m_file; // what each table held when last read
    QSet<QString> m_writtenSince; // the tables written since
    QObject m_writes; // of the program's
    int m_tried = 0;
    int m_notHeld = 0;
    std::set<QString> m_endsTried; // by window and kind
    std::map<QString, std::map<QString, int>> m_waysInto; // how often each way, by kind of box and editor
    bool m_answering = false; // the screen of the move is a prompt whose boxes hold what it gives its command
    bool m_picking = false; // the move is within a pick of an entry for a record's box or cell
    bool m_accepting = false; // the move accepts such a pick, or an entry that a directory adds from another
    KeysTrial m_keys;
};

} // namespace tarvel::walk
