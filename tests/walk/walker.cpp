#include "walk/walker.h"

#include "support/input.h"
#include "ui/editor.h"
#include "ui/grid.h"
#include "ui/page_view.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QScopeGuard>

namespace tarvel::walk {

namespace {

bool isQuestion(const QWidget& screen)
{
    const auto* box = qobject_cast<const QMessageBox*>(&screen);
    return box && box->buttons().size() > 1;
}

/// A restore is meant to replace every record and end the program, so the walk goes only as far as its question.
bool asksToRestore(const QWidget& box)
{
    return box.property("text").toString().endsWith("Восстановить данные?");
}

/// A preview is named after its report, but all of them are one screen.
QString screenName(const QWidget& screen)
{
    return shownOn<PageView>(screen).isEmpty() ? screen.objectName() : "preview";
}

} // namespace

/// One opening of a screen.
class Walker::Visit {
public:
    Visit(Walker& walker, QWidget& screen) : m_walker(walker), m_screen(&screen), m_name(screenName(screen)) {}

    /// True when the screen has closed with moves left.
    bool makeMoves()
    {
        bool hasMore = false;
        while (isInFront()) {
            m_walker.m_user.run([this] { regainFooting(); });
            const std::vector<Move> moves = movesLeft();
            if (moves.empty())
                break;
            hasMore = make(moves.front()) || std::any_of(moves.begin() + 1, moves.end(), [this](const Move& move) {
                          return !m_walker.m_finished.contains(keyOf(move));
                      });
        }
        return hasMore && !isInFront();
    }

    bool isInFront() const { return m_screen && m_walker.front() == m_screen; }

private:
    struct Footing {
        Filter filter;
        RowId row;
    };

    QString keyOf(const Move& move) const { return m_name + '/' + move.name; }

    std::vector<Move> movesLeft() const
    {
        std::vector<Move> moves = movesOn(*m_screen);
        const auto isFinished = [this](const Move& move) { return m_walker.m_finished.contains(keyOf(move)); };
        const bool isPassing = !m_hasWorked && std::ranges::all_of(moves, isFinished);
        std::erase_if(moves, [&](const Move& move) {
            if (!isFinished(move))
                return false;
            if (m_made.contains(move.name))
                return true;
            // Each caller does its own thing with the result, so a screen that is done with is still accepted.
            return isPassing ? move.turn != Turn::Accepting && !(move.isForgotten && move.turn == Turn::Filling)
                             : !move.isForgotten;
        });
        for (Move& move : moves) {
            if (m_walker.m_declined.contains(keyOf(move)))
                move.turn = std::max(move.turn, Turn::Confirming);
        }
        std::ranges::stable_sort(moves, {}, &Move::turn);
        return moves;
    }

    /// True when the move has to be made again.
    bool make(const Move& move)
    {
        const QString key = keyOf(move);
        const bool isNew = !m_walker.m_finished.contains(key);
        const bool declines = move.turn < Turn::Confirming && !m_walker.m_declined.contains(key);
        m_hasWorked |= isNew;
        m_made += move.name;
        m_walker.m_made += key;
        m_walker.m_finished += key;

        Action afterwards;
        Action makeIt = move.make;
        if (m_walker.m_trial && !m_walker.m_tried.contains(key)
            && (!m_walker.m_concerns || m_walker.m_concerns(move))) {
            m_walker.m_tried += key;
            afterwards = m_walker.m_trial(*m_screen, move, key);
            // What the trial left may have made the controls or the rows anew, as the window comes to the front again:
            // the move is made on the screen as it stands then.
            if (isInFront())
                m_walker.actInFront([] {});
            const std::vector<Move> now = isInFront() ? movesOn(*m_screen) : std::vector<Move>();
            const auto same = std::ranges::find(now, move.name, &Move::name);
            if (same == now.end()) {
                m_walker.m_finished -= key; // made, if it is still there, once the screen is open again
                return true;
            }
            makeIt = same->make;
        }
        const auto act = [&] {
            m_walker.actInFront(makeIt);
            if (afterwards)
                afterwards();
        };
        const Outcome outcome = m_walker.follow(m_name + ": " + move.name, act, declines ? Reply::No : Reply::Yes);
        if (outcome == Outcome::Declined)
            m_walker.m_declined += key;
        if (outcome != Outcome::Finished)
            m_walker.m_finished -= key;
        return outcome != Outcome::Finished;
    }

    /// Drops refused values, and undoes a search or a step that has left the row that the visit began on.
    void regainFooting()
    {
        for (Editor* editor : shownOn<Editor>(*m_screen)) {
            if (editor->writesRecord() && editor->isModified())
                editor->revert();
        }
        for (Grid* grid : shownOn<Grid>(*m_screen)) {
            grid->revert();
            Selection& rows = grid->rows();
            const auto known = m_footings.find(grid);
            if (known != m_footings.end() && !rows.moveToRow(known->second.row)) {
                rows.show(known->second.filter);
                rows.moveToRow(known->second.row);
            }
            if (!rows.isEmpty())
                m_footings.insert_or_assign(grid, Footing{rows.filter(), rows.currentId()});
        }
    }

    Walker& m_walker;
    const QPointer<QWidget> m_screen;
    const QString m_name;
    QSet<QString> m_made;
    std::map<const Grid*, Footing> m_footings;
    bool m_hasWorked = false;
};

Walker::Walker(Driver& user, Paths paths, std::function<void(QWidget&)> look)
    : m_user(user), m_paths(std::move(paths)), m_look(std::move(look))
{}

bool Walker::enter(QWidget& mainWindow, const QString& pad, const QString& item)
{
    m_open = {&mainWindow};
    return follow(item.isEmpty() ? pad : item, [&] { m_user.menu(pad, item); }) == Outcome::HasMore;
}

QWidget* Walker::front() const
{
    const auto isOpen = [](const QWidget* window) { return window->isVisible() && window->objectName() != u"notice"; };
    return std::ranges::any_of(QApplication::topLevelWidgets(), isOpen) ? &m_user.screen() : nullptr;
}

// There is no window manager to hand the focus back when a dialog closes.
void Walker::actInFront(const Action& act)
{
    if (QWidget* window = front()->window(); !window->isActiveWindow())
        m_user.run([window] { window->activateWindow(); });
    m_user.run(act);
}

/// Acts, and deals with all that opens.
Walker::Outcome Walker::follow(const QString& step, const Action& act, Reply firstReply)
{
    constexpr int mostScreensInTurn = 40;

    if (qEnvironmentVariableIsSet("WALK_TRACE"))
        std::cerr << std::string(2 * m_route.size(), ' ') << step.toStdString() << '\n';
    m_route += step;
    const auto goBack = qScopeGuard([this] { m_route.removeLast(); });
    const qsizetype progressBefore = m_made.size() + m_declined.size();
    act();

    bool hasMore = false;
    bool hasDeclined = false;
    for (int screens = 0; QWidget* screen = front(); ++screens) {
        m_look(*screen);
        if (m_open.contains(screen))
            break;
        if (screens == mostScreensInTurn)
            throw Missing("end to the screens after " + route());
        const bool declines = screens == 0 && firstReply == Reply::No && isQuestion(*screen);
        hasDeclined |= declines;
        if (!answerStandardDialog(*screen, declines ? Reply::No : Reply::Yes))
            hasMore |= visit(*screen);
    }
    if (hasDeclined)
        return Outcome::Declined;
    return hasMore && m_made.size() + m_declined.size() > progressBefore ? Outcome::HasMore : Outcome::Finished;
}

/// True when the screen has closed with moves left.
bool Walker::visit(QWidget& screen)
{
    const bool isOpenBelow = std::ranges::any_of(
        m_open, [&](const QWidget* open) { return open && open->objectName() == screen.objectName(); });
    m_seen += screen.objectName();
    m_open += &screen;
    const auto goBack = qScopeGuard([this] { m_open.removeLast(); });

    Visit visit(*this, screen);
    const bool hasMore = !isOpenBelow && visit.makeMoves();
    if (visit.isInFront())
        follow(screen.objectName() + ": close", [&] { actInFront([&screen] { screen.close(); }); });
    if (visit.isInFront())
        throw Missing("way out after " + route());
    return hasMore;
}

/// False when the screen is one of the program's own.
bool Walker::answerStandardDialog(QWidget& dialog, Reply reply)
{
    if (qobject_cast<QMessageBox*>(&dialog))
        m_user.answer({}, !isQuestion(dialog) ? "OK" : reply == Reply::Yes && !asksToRestore(dialog) ? "Да" : "Нет");
    else if (const auto* chooser = qobject_cast<QFileDialog*>(&dialog))
        m_user.chooseFile(chooser->fileMode() == QFileDialog::Directory ? m_paths.folder : m_paths.file);
    else if (dialog.inherits("QPrintDialog") || dialog.inherits("QColorDialog"))
        m_user.closeWindow();
    else
        return false;
    return true;
}

} // namespace tarvel::walk
