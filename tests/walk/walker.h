#pragma once

#include "support/driver.h"
#include "walk/moves.h"

#include <QSet>

namespace tarvel::walk {

/// Makes every move on every screen that it can reach. It knows no screen beforehand. One that closes with moves
/// left is opened again; one that is done with is only passed through, by its main button.
class Walker {
public:
    /// What to answer a chooser with.
    struct Paths {
        QString file;
        QString folder;
    };

    /// `look` is called with the screen or message in front, whenever the program waits for a person.
    Walker(Driver& user, Paths paths, std::function<void(QWidget& front)> look);

    /// Tries a move on `screen`, in front, before it is first made, and gives what to look at once the move has been
    /// made as usual, if anything.
    using Trial = std::function<Action(QWidget& screen, const Move& move, const QString& key)>;
    /// Only the moves that `concerns` picks, where it is given: the others are made as they stand.
    void tryEachMoveFirst(Trial trial, std::function<bool(const Move&)> concerns = {})
    {
        m_trial = std::move(trial);
        m_concerns = std::move(concerns);
    }

    /// Chooses a menu item and goes everywhere that it leads, until the main window is bare again or has closed.
    /// True when there is more to do behind that item.
    bool enter(QWidget& mainWindow, const QString& pad, const QString& item);

    /// The screen or message in front; none when the program has ended.
    QWidget* front() const;
    /// The moves that have led to where the walker stands.
    QString route() const { return m_route.join(" > "); }
    /// The last of them, under way.
    QString step() const { return m_route.isEmpty() ? QString() : m_route.last(); }
    qsizetype movesMade() const { return m_made.size(); }
    const QSet<QString>& screensSeen() const { return m_seen; }

private:
    class Visit;

    enum class Reply { Yes, No };
    enum class Outcome { Finished, HasMore, Declined };

    void actInFront(const Action& act);
    Outcome follow(const QString& step, const Action& act, Reply firstReply = Reply::Yes);
    bool visit(QWidget& screen);
    bool answerStandardDialog(QWidget& dialog, Reply reply);

    Driver& m_user;
    const Paths m_paths;
    const std::function<void(QWidget&)> m_look;
    Trial m_trial;
    std::function<bool(const Move&)> m_concerns;
    QSet<QString> m_tried; // moves, by screen and name

    QList<QPointer<QWidget>> m_open; // the main window, then the screens being visited
    QStringList m_route;
    QSet<QString> m_seen;
    QSet<QString> m_made; // moves, by screen and name
    QSet<QString> m_finished; // those of them with nothing left behind them
    QSet<QString> m_declined; // those whose question has been answered with "Нет"
};

} // namespace tarvel::walk
