#pragma once

#include "support/driver.h"
#include "support/other_workstation.h"
#include "ui/typing.h"
#include "walk/moves.h"

#include <map>

namespace tarvel::walk {

/// Before each move that types into a record, by a box or a grid's cell, types the same and stays in the box, then
/// writes what is pending as every way out does before its farewell, under each state of the file: refusing for good
/// and free, and held by another workstation past the wait for the first box and the first cell of each window. Reports
/// where that end stores anything the file kept it from, or does not name the window, the field and the value typed, as
/// held or as lasting; and, free, where it leaves the value unstored without a rule's words, or where leaving the box
/// as usual then stores more.
class PendingTrial {
public:
    PendingTrial(Driver& user, OtherWorkstation& other, const Store& programs,
                 std::function<void(const QString& fault)> report);

    /// Tries `move` on `screen`, which is in front, and gives what to look at once the walk has made it as usual.
    Action operator()(QWidget& screen, const Move& move, const QString& key);

    int tried() const { return m_tried; }
    /// The states not tried, the program's own reads holding the file.
    int notHeld() const { return m_notHeld; }

private:
    /// How a way out should name the value typed.
    struct Typed {
        QString window;
        QString field;
        QString value;
    };
    enum class State { HeldPastTheWait, Refusing, Free };

    /// Types as `move` does and stays; what is typed where, if it stays open for writing.
    std::optional<Typed> typeAndStay(const QPointer<QWidget>& screen, const Move& move);
    /// The typing that holds the keyboard, if any.
    static Typing* typingInFocus();
    /// Writes what is pending as a way out does, with the file as `state` says; what stays unwritten. Nothing where
    /// the file could not be taken from the program's own reads.
    std::optional<std::vector<Unwritten>> endUnder(State state);
    /// Goes on past the waits and the messages of what is refused until `done`.
    void goOnUntil(const std::function<bool()>& done);
    /// Tries to take the file from the program a few times.
    bool retried(const std::function<void()>& take);
    void judge(State state, const Typed& typed, const std::vector<Unwritten>& unwritten, bool fileChanged,
               const QString& key);

    Driver& m_user;
    OtherWorkstation& m_other;
    QObject m_watch; // of the program's commits
    QStringList m_written; // the tables committed since the step began
    const std::function<void(const QString&)> m_report;
    std::map<QString, bool> m_waitedFor; // the windows and kinds of box tried past a wait
    int m_tried = 0;
    int m_notHeld = 0;
};

} // namespace tarvel::walk
