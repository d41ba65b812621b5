#include "walk/held.h"

#include "app/end_of_run.h"
#include "store/file_refusal.h"
#include "store/kept_writes.h"
#include "store/waiting.h"
#include "ui/editor.h"
#include "ui/grid.h"
#include "ui/typing.h"
#include "walk/busy_warnings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTabBar>

#include <iostream>

namespace tarvel::walk {
namespace {

using namespace std::chrono_literals;

const QString busy = "База данных занята другим рабочим местом";
/// The program's waits: half a second unseen, then behind the notice, ten seconds in all.
constexpr auto unseenWait = 500ms;
/// What a statement that only shows what it reads waits at most, with the last sleep within it.
constexpr auto glance = 40ms;
/// Far more than the waits of one move take, each some twenty turns of the driver.
constexpr int mostTurns = 400;
/// When another workstation that lets go within the wait does: behind the notice, some way into the ten seconds.
constexpr auto freedAfter = 1500ms;

using Micro = std::chrono::microseconds;

qint64 inMilliseconds(Micro span)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
}

/// Whether a label of a notice says that it waits to write.
bool writesBy(const QLabel* label)
{
    return label->text().startsWith("Изменение");
}

/// What shows while the file is held, in order: N for the notice of a wait, P for a progress window, whose job may
/// wait too, and T for a message that says the file is busy. Also counts the program's writes meanwhile, but for what
/// a screen keeps for its next opening, which the file held back and its being free writes.
class Watch : public QObject {
public:
    explicit Watch(const Store& programs)
    {
        qApp->installEventFilter(this);
        connect(&programs, &Store::written, this, [this, &programs](const Table* table) {
            if (!writingKept(programs))
                written += table->name();
        });
    }
    ~Watch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            if (watched->objectName() == u"lockwait") {
                came += 'N';
                waitedToWrite |= std::ranges::any_of(watched->findChildren<QLabel*>(), writesBy);
            } else if (watched->objectName() == u"progress")
                came += 'P';
            const auto* bar = static_cast<QWidget*>(watched)->findChild<QProgressBar*>();
            if (traced && bar)
                std::cerr << "    held: " << qPrintable(watched->objectName() + ' ' + bar->accessibleName()) << '\n';
        }
        return false;
    }

    QString came;
    bool waitedToWrite = false; // a notice of a write among them
    QStringList written;
    const bool traced = qEnvironmentVariableIsSet("WALK_TRACE");
};

QList<QPointer<QWidget>> openWindows()
{
    QList<QPointer<QWidget>> open;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            open += window;
    }
    return open;
}

/// The windows whose own list is a directory's. A window holds the dialogs that it opened, and their lists.
QSet<const QWidget*> directoryWindows(const QList<QPointer<QWidget>>& windows)
{
    QSet<const QWidget*> directories;
    for (const QPointer<QWidget>& window : windows)
        for (const QWidget* list : window ? window->findChildren<QWidget*>("directory") : QList<QWidget*>())
            if (list->window() == window)
                directories.insert(window);
    return directories;
}

/// As a box shows a figure typed into it, in groups of three.
QString withoutBlanks(QString text)
{
    return text.remove(u' ').remove(QChar(0x00a0));
}

bool messageInFront()
{
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
}

bool asksToRestore(const QMessageBox& box)
{
    return box.text().endsWith("Восстановить данные?");
}

/// The screen in front, and a message's words.
QString frontOf(const Driver& user)
{
    QWidget& front = user.screen();
    const auto* box = qobject_cast<QMessageBox*>(&front);
    return box ? "«" + box->text() + "»" : front.objectName();
}

/// The notice of a wait in front, of a write or, where `reads` too, of a read.
QDialog* noticeInFront(const Driver& user, bool reads)
{
    auto* notice = qobject_cast<QDialog*>(&user.screen());
    if (!notice || notice->objectName() != u"lockwait")
        return nullptr;
    const bool writes = std::ranges::any_of(notice->findChildren<QLabel*>(), writesBy);
    return writes || reads ? notice : nullptr;
}

QString linesOf(const std::vector<Unwritten>& unwritten)
{
    QStringList lines;
    for (const Unwritten& one : unwritten)
        lines += one.line();
    return lines.isEmpty() ? "nothing" : lines.join("\n    ");
}

} // namespace

HeldTrial::HeldTrial(Driver& user, TestClock& clock, OtherWorkstation& other, const Store& programs, Hold hold,
                     std::function<void(const QString&)> report)
    : m_user(user), m_clock(clock), m_other(other), m_programs(programs), m_hold(hold), m_report(std::move(report)),
      m_keys(user, other, [this] { return holdTheFile(); }, m_report)
{
    QObject::connect(&programs, &Store::written, &m_writes,
                     [this](const Table* table) { m_writtenSince += table->name(); });
}

Action HeldTrial::operator()(QWidget& screen, const Move& move, const QString& key)
{
    const QPointer<QWidget> at(&screen);
    // Typing comes into its box or cell by each way in turn, as a person does, rather than by the walk's own; from
    // where the person stood before, away from the box, as the file is still free.
    const Entry* way = wayInto(move);
    if (way && way->away) {
        m_user.run(way->away);
        m_user.takeNotices();
        if (!isInFront(at))
            return {};
    }
    const QList<QPointer<QWidget>> openBefore = openWindows();
    const Footing footing = footingOn(screen);
    const bool freed = m_hold == Hold::FreedWithinTheWait;
    m_told.clear();
    const std::optional<Shown> unchosen = move.chooses || move.sets ? std::optional(shownBy(screen)) : std::nullopt;
    // A pick from a directory for a record's box or cell, which its acceptance writes into the record behind, or
    // one within another directory, which adds an entry to that one.
    const bool picks = (move.turn == Turn::Accepting || move.name.endsWith(" double click"))
                       && directoryWindows(openBefore).contains(screen.window())
                       && (picksAreKept() || directoryWindows(openBefore).size() > 1);
    // A wait that ends in time logs nothing, so the log's line of a busy file is a fault then.
    const std::optional<BusyWarnings> expected = freed ? std::nullopt : std::make_optional<BusyWarnings>();
    if (!holdTheFile()) {
        ++m_notHeld;
        return {};
    }
    ++m_tried;
    if (qEnvironmentVariableIsSet("WALK_TRACE"))
        std::cerr << "    held: trying " << qPrintable(key) << (way ? " by " + way->way : QString()).toStdString()
                  << '\n';
    const QString kind = kindOf(move);
    const QString endsIn = key.section('/', 0, 0) + ' ' + kind;
    const bool mayEnd = !kind.isEmpty() && !m_endsTried.contains(endsIn);
    const QString title = screenTitle(screen); // which the move may close
    m_picking = picksAreKept(); // in the picker, or in a question that its pick asks
    m_accepting = picks;
    m_answering = std::ranges::any_of(shownOn<Editor>(screen), [](const Editor* box) {
        return !box->writesRecord() && !box->isLocked() && !textIn(*box->box()).isEmpty();
    });
    // An end that comes within the wait, its notice in front before the other workstation lets go, lets go itself.
    if (freed)
        m_other.letGoWithin(freedAfter);
    QStringList written;
    bool waited = false;
    bool waitedToWrite = false;
    bool ended = false;
    bool endNamed = false;
    {
        Watch watch(m_programs);
        const TestClock::Slept before = m_clock.windowSlept();
        if (QWidget* window = m_user.screen().window(); !window->isActiveWindow())
            m_user.run([window] { window->activateWindow(); });
        m_user.run(way ? enteredBy(move, *way) : move.make);
        // A value typed into a box and not yet taken over waits whichever statement its leaving begins with; anything
        // else tries an end where it writes, not where it reads first to open a cell. A box that already held what was
        // typed has nothing of its own left to write, but what follows from it, which its leaving writes besides.
        const Typing* box = around<Typing>(move.box);
        const bool typedLeft = box && box->unwritten();
        if (mayEnd && noticeInFront(m_user, typedLeft)) {
            m_endsTried.insert(endsIn);
            ended = true;
            endNamed = endWithin(title, !at || !at->isVisible(), move, key);
        }
        if (freed)
            goOnUntilFreed(watch.came);
        else
            goOnWhileHeld(watch.came);
        if (!ended) // which tells nobody
            judgeWaits(watch.came, (m_clock.windowSlept() - before).outsideTheNotice(), key);
        m_other.letGo();
        m_user.takeNotices();
        if (!messageInFront()) // which a move freed within the wait leaves to the walk, to answer as it would
            m_user.run([] {}); // the file is found free
        m_user.takeNotices();
        written = watch.written;
        waited = watch.came.contains(u'N');
        waitedToWrite = watch.waitedToWrite;
    }
    // The message of the pick's own write comes last, after any about what its directory held typed.
    if (picks && !freed && !ended && (!at || !at->isVisible()) && !m_told.isEmpty()
        && m_told.last().contains(busyAdvice))
        m_report(QString("%1 puts a pick back that the file held past the wait, told\n  %2").arg(key, m_told.last()));
    if (!written.isEmpty() && !freed)
        m_report(QString("%1 writes %2 on its own once the file is free").arg(key, written.join(", ")));
    const QString typedBy = way ? QString("%1 typed «%2» after %3").arg(key, move.typed, way->way)
                                : QString("%1 typed «%2»").arg(key, move.typed);
    if (move.box && move.box->isVisible() && !withoutBlanks(textIn(*move.box)).startsWith(withoutBlanks(move.typed)))
        m_report(QString("%1, which shows «%2» once the file is free").arg(typedBy, textIn(*move.box)));
    // Held past the wait, what a cell's write gave up is a choice kept, which its cell shows as typed, or where a rule
    // that reads the file could not look, stays in its box for the person to leave again.
    if (!freed && !ended && move.grid && way && waitedToWrite) {
        const QWidget* open = move.openBox();
        const QString shows = open ? textIn(*open) : move.cell.data().toString();
        if (!withoutBlanks(shows).startsWith(withoutBlanks(move.typed)))
            m_report(QString("%1, which its cell shows as «%2» once the file is free").arg(typedBy, shows));
    }
    // A move that never met the held file made as with the file free; one whose end named what it did not write
    // differs from it as that says.
    if (freed && m_clock.heldFor() > Micro(0) && !endNamed)
        return comparedWithFree(at, openBefore, move, key, written, footing);
    if (freed) {
        closeDownTo(at, openBefore);
        return {};
    }
    const bool openedNothing = isInFront(at);
    closeDownTo(at, openBefore);
    if (waited && move.box && isInFront(at) && !ended)
        m_keys(screen, move, key, [this, at, openBefore] { closeDownTo(at, openBefore); });
    if (!move.undo || !openedNothing || !isInFront(at))
        return {};
    const Left heldThenFree = leftBy(screen);
    m_user.run(move.undo);
    if (!isInFront(at)) {
        closeDownTo(at, openBefore);
        return {};
    }
    const std::optional<Shown> undone = unchosen ? std::optional(shownBy(screen)) : std::nullopt;
    // A control that writes in its own way is a choice too, as its wait to write shows.
    const bool chooses = move.chooses || waitedToWrite;
    return [this, at, heldThenFree, key, unchosen, undone, chooses, ended, told = m_told] {
        if (!isInFront(at))
            return;
        const Left free = leftBy(*at);
        // An end that came within it told nobody, and named it instead.
        if (unchosen && chooses && !ended)
            judgeChoice({*unchosen, heldThenFree.shown, *undone, free.shown}, told, key);
        compare(heldThenFree, free, "held past the wait, then free", key);
    };
}

void HeldTrial::judgeChoice(const Choice& choice, const QStringList& told, const QString& key)
{
    // Put back, the screen shows what it showed before, where the same move made free changes it, or where its
    // undoing did: a tick clicked again.
    const bool putBack = choice.held.asked == choice.before.asked
                         && (choice.free.asked != choice.before.asked || choice.undone.asked != choice.before.asked);
    const QString words = told.join("\n  ");
    if (putBack)
        m_report(QString("%1 puts a choice back that the file held past the wait, told\n  %2").arg(key, words));
    else if (!putBack && choice.held.asked != choice.before.asked && words.contains(busyAdvice))
        m_report(QString("%1 keeps a choice that the file held past the wait, but asks to try again, which would undo "
                         "it:\n  %2")
                     .arg(key, words));
}

Action HeldTrial::comparedWithFree(const QPointer<QWidget>& at, const QList<QPointer<QWidget>>& openBefore,
                                   const Move& move, const QString& key, QStringList written, const Footing& footing)
{
    if (!at)
        return {};
    const bool openedNothing = isInFront(at);
    // A control only set is put back and set again with the file free.
    if (openedNothing && move.undo) {
        const Left freedThen = leftBy(*at);
        m_user.run(move.undo);
        if (!isInFront(at)) {
            closeDownTo(at, openBefore);
            return {};
        }
        if (!regain(footing))
            return {};
        return [this, at, freedThen, key] {
            compare(freedThen, isInFront(at) ? leftBy(*at) : Left{frontOf(m_user)}, "freed within the wait", key);
        };
    }
    // Otherwise the move is made again with the file free over what it did, which writes no table that it did not:
    // what it found written already, or the same again.
    const auto writtenBy = [](QStringList tables) {
        tables.removeAll(QString("syslog"));
        tables.removeDuplicates();
        tables.sort();
        return tables;
    };
    const QStringList freedWrote = writtenBy(std::move(written));
    closeDownTo(at, openBefore);
    if (!isInFront(at) || !regain(footing))
        return {};
    // A value typed into a record by a way of coming in, and taken, stands as typed free: the same typed again by the
    // walk changes neither the file nor what the screen shows but how the box itself shows it, which a value left
    // as it was need not show again. A message that the move brought, answered otherwise than the walk would, is no
    // footing for it.
    const bool typedIn = move.typeOnly && !move.entries.empty() && openedNothing;
    const auto withoutBox = [caption = captionOf(move)](Left left) {
        left.shown.asked.removeIf([&](const QString& shown) { return shown.startsWith(caption + ": "); });
        return left;
    };
    const std::optional<Left> typedThen = typedIn ? std::optional(withoutBox(leftBy(*at))) : std::nullopt;
    const auto watch = std::make_shared<Watch>(m_programs);
    return [this, at, watch, freedWrote, writtenBy, typedThen, withoutBox, key] {
        if (typedThen)
            compare(*typedThen, isInFront(at) ? withoutBox(leftBy(*at)) : Left{frontOf(m_user)},
                    "freed within the wait, then typed again free", key);
        QStringList more = writtenBy(watch->written);
        more.removeIf([&](const QString& table) { return freedWrote.contains(table); });
        if (!more.isEmpty())
            m_report(QString("%1, made again with the file free, writes %2, which the same move freed within the wait "
                             "left unwritten")
                         .arg(key, more.join(", ")));
    };
}

const Entry* HeldTrial::wayInto(const Move& move)
{
    if (move.entries.empty())
        return nullptr;
    std::map<QString, int>& used = m_waysInto[editorKindOf(move)];
    const Entry& least =
        *std::ranges::min_element(move.entries, {}, [&used](const Entry& entry) { return used[entry.way]; });
    ++used[least.way];
    return &least;
}

QString HeldTrial::kindOf(const Move& move)
{
    if (move.typeOnly)
        return move.box ? "box" : "cell";
    switch (move.turn) {
    case Turn::Changing: return "control";
    case Turn::Cells: return "cell's act";
    case Turn::Buttons:
    case Turn::Adding:
    case Turn::Accepting: return "button";
    default: return {};
    }
}

bool HeldTrial::endWithin(const QString& title, bool closed, const Move& move, const QString& key)
{
    if (qEnvironmentVariableIsSet("WALK_TRACE"))
        std::cerr << "    held: a desktop's end within the wait of " << qPrintable(key) << '\n';
    const QPointer<QDialog> notice = noticeInFront(m_user, true);
    QStringList stored;
    QObject watch;
    // Freed, what the end writes of a choice that the file kept back is the move's too.
    QObject::connect(&m_programs, &Store::written, &watch, [this, &stored](const Table* table) {
        if (table->name() != u"syslog" && (m_hold == Hold::FreedWithinTheWait || !writingKept(m_programs)))
            stored += table->name();
    });
    // Held past the wait, the display lost first, from within the wait as it is lost there: what its end names is all
    // that it says, as it never returns to the wait. Then the wait is left as a signal leaves it, which unwinds it for
    // the walk. Freed within the wait, its glances would count towards the other workstation's letting go.
    const bool losesDisplay = m_hold == Hold::PastTheWait;
    std::vector<Unwritten> lost;
    if (losesDisplay)
        m_user.run([&lost] {
            beginEndingUnasked();
            const Unseen nobodyThere;
            lost = app::writePending(true);
            addUnwritten(lost, takeNoted());
        });
    // As an ending signal leaves the event loops: here only the wait's own, so that the walk goes on from the window.
    m_user.run([notice] {
        app::leaveUnasked([notice] {
            if (notice)
                notice->reject();
        });
    });
    // As a desktop's end finds the file let go once it has left the wait.
    if (m_hold == Hold::FreedWithinTheWait)
        m_other.letGo();
    std::vector<Unwritten> unwritten;
    m_user.run([&unwritten] {
        const Unseen nobodyThere;
        unwritten = app::writePending();
        addUnwritten(unwritten, takeNoted());
        std::erase_if(unwritten, [](const Unwritten& one) { return one.writtenSince && one.writtenSince(); });
    });
    app::takeBackUnaskedEnd();
    stored.removeDuplicates();
    if (losesDisplay)
        judgeEnd(title, closed, move, lost, stored, key + ", the display lost");
    return judgeEnd(title, closed, move, unwritten, stored, key);
}

bool HeldTrial::judgeEnd(const QString& title, bool closed, const Move& move, const std::vector<Unwritten>& said,
                         const QStringList& stored, const QString& key)
{
    const QString came = QString("\n  the end says\n    %1\n  and stores in %2")
                             .arg(linesOf(said), stored.isEmpty() ? "nothing" : stored.join(", "));
    // A box's value by its caption and what it shows, but for a secret, which only its mask names.
    const Editor* editor = around<Editor>(move.box);
    const auto* line = move.box ? qobject_cast<const QLineEdit*>(move.box.data()) : nullptr;
    const bool secret = line && line->echoMode() != QLineEdit::Normal;
    const auto namesIt = [&](const Unwritten& one) {
        // A pick, or an entry that a directory adds from another, is named with the entry, by the window that it
        // goes to: not by what the picker's own boxes hold.
        if (m_accepting && (one.window.isEmpty() || one.window == title || one.value.isEmpty()))
            return false;
        // A window that its move closed leaves the write to the command that opened it, which names its own act, a
        // button or a box whose change opened it; a picker, to the box or the cell that it was opened for.
        if ((closed && (one.fieldIs == u"кнопка" || (one.window != title && !one.field.isEmpty())))
            || (m_picking && !one.field.isEmpty()))
            return true;
        if (one.window != title || one.field.isEmpty())
            return false;
        return !editor || (one.field == editor->caption() && (secret || one.value == textIn(*move.box)));
    };
    // A prompt that its button closed gives what it holds to the command, whose end names it too; a picker's search,
    // no.
    const bool answersNamed =
        !closed || !m_answering || m_picking
        || std::ranges::any_of(said, [&](const Unwritten& one) { return one.window == title && !one.field.isEmpty(); });
    const bool named = std::ranges::any_of(said, namesIt) && answersNamed;
    const QString where = key + ", a desktop's end within its wait";
    // Nothing is written once the program has ended.
    for (const Unwritten& one : said)
        if (one.line().contains("будет записано"))
            m_report(where + ": says that what it could not write will be written" + came);
    if (m_hold == Hold::PastTheWait) {
        if (!stored.isEmpty())
            m_report(where + ": stores what the file held past the wait kept from it" + came);
        if (!named)
            m_report(QString("%1: does not name «%2»%3").arg(where, title, editor ? " and its box" : "") + came);
        return named;
    }
    if (!named && stored.isEmpty())
        m_report(where + ", the file let go once it has left the wait: neither stores nor names it" + came);
    return named;
}

HeldTrial::Footing HeldTrial::footingOn(const QWidget& screen)
{
    Footing footing{QApplication::focusWidget(), {}};
    for (Grid* grid : shownOn<Grid>(screen))
        footing.rows.emplace_back(grid, grid->rows().currentId());
    return footing;
}

bool HeldTrial::regain(const Footing& footing)
{
    bool regained = true;
    m_user.takeNotices();
    m_user.run([&footing, &regained] {
        for (const auto& [grid, row] : footing.rows) {
            if (grid && grid->rows().currentId() != row)
                regained &= grid->rows().moveToRow(row);
        }
        if (footing.focus && footing.focus->isVisible())
            footing.focus->setFocus();
    });
    m_user.takeNotices(); // of a box left, which the remake leaves again
    return regained;
}

HeldTrial::Left HeldTrial::leftBy(const QWidget& screen)
{
    return {frontOf(m_user), shownBy(screen), fileNow()};
}

const QMap<QString, QByteArray>& HeldTrial::fileNow()
{
    const QStringList tables = m_file.isEmpty() ? m_other.tablesBesideTheLog() : m_writtenSince.values();
    m_writtenSince.clear();
    for (const QString& table : tables) {
        if (table != u"syslog")
            m_file.insert(table, m_other.contentsOf(table));
    }
    return m_file;
}

void HeldTrial::compare(const Left& before, const Left& now, const QString& what, const QString& key)
{
    const bool freed = m_hold == Hold::FreedWithinTheWait;
    if (now.front != before.front) {
        if (freed)
            m_report(QString("%1, %2, leaves %3 in front, where with the file free all along %4 comes")
                         .arg(key, what, before.front, now.front));
        return;
    }
    if (now.shown.asked != before.shown.asked && !freed)
        return; // the program has put the held move back, and told so
    if (now.shown.asked != before.shown.asked || now.shown.rows != before.shown.rows) {
        m_report(QString("%1, %2, shows\n    %3\n    %4\n  where with the file free all along it shows\n"
                         "    %5\n    %6")
                     .arg(key, what, before.shown.asked.join(" | "), before.shown.rows.join(" | "),
                          now.shown.asked.join(" | "), now.shown.rows.join(" | ")));
        return;
    }
    QStringList tables;
    for (auto table = now.file.begin(); table != now.file.end(); ++table) {
        if (before.file.value(table.key()) != table.value())
            tables += table.key();
    }
    if (!tables.isEmpty())
        m_report(QString("%1, %2, leaves %3 otherwise than with the file free all along, the screen showing the same: "
                         "%4")
                     .arg(key, what, tables.join(", "), now.shown.asked.join(" | ")));
}

bool HeldTrial::holdTheFile()
{
    // A read of the program's own that is under way keeps the other workstation from taking the file whole.
    for (int tries = 0; tries < 3; ++tries) {
        try {
            m_other.write();
            m_other.hold();
            return true;
        } catch (const Error&) {
            m_user.run([] {});
        }
    }
    return false;
}

void HeldTrial::goOnWhileHeld(QString& came)
{
    for (int turn = 0; turn < mostTurns; ++turn) {
        m_user.takeNotices();
        QWidget& front = m_user.screen();
        if (front.objectName() == u"lockwait") {
            m_user.run([] {}); // it tries again until the whole wait is past
            continue;
        }
        const auto* box = qobject_cast<QMessageBox*>(&front);
        if (!box)
            return;
        if (qEnvironmentVariableIsSet("WALK_TRACE"))
            std::cerr << "    held: message " << qPrintable(box->text().simplified()) << '\n';
        if (box->text().contains(busy)) {
            came += 'T';
            m_told += box->text().section('\n', 0, 0);
            static const QRegularExpression table("Таблица: (\\S+)");
            m_toldOf += table.match(box->text()).captured(1);
        }
        m_user.answer({}, box->buttons().size() == 1 ? "OK" : asksToRestore(*box) ? "Нет" : "Да");
    }
    m_report("a wait for the held file does not end: " + m_user.screenName());
}

void HeldTrial::goOnUntilFreed(QString& came)
{
    for (int turn = 0; turn < mostTurns; ++turn) {
        m_user.takeNotices();
        QWidget& front = m_user.screen();
        if (front.objectName() == u"lockwait") {
            m_user.run([] {});
            continue;
        }
        const auto* box = qobject_cast<QMessageBox*>(&front);
        if (!box || !box->text().contains(busy))
            return; // what the move brings, as with the file free
        came += 'T';
        m_user.answer({}, "OK");
    }
    m_report("a wait for the file freed within it does not end: " + m_user.screenName());
}

void HeldTrial::judgeWaits(const QString& came, Micro sleptOutside, const QString& key)
{
    // Each notice is followed by its one message before anything else waits, and a message follows a wait.
    bool waiting = false; // a notice or a progress window since the last message
    bool noticed = false; // a notice among them
    const QString seen = QString(" (notices N, progress P, told T: %1; told of tables: %2)")
                             .arg(came, std::exchange(m_toldOf, {}).join(", "));
    if (m_hold == Hold::FreedWithinTheWait && came.contains(u'T'))
        m_report(key + " tells of a busy file that was freed within the wait" + seen);
    for (const QChar what : m_hold == Hold::PastTheWait ? came : QString()) {
        if (what == u'N' && noticed)
            m_report(key + " gives a wait up without a word, and waits again" + seen);
        if (what == u'T' && !waiting)
            m_report(key + " tells of the busy file again, or with no wait before" + seen);
        waiting = what != u'T';
        noticed = what == u'N' || (noticed && what != u'T');
    }
    if (noticed && m_hold == Hold::PastTheWait)
        m_report(key + " gives its wait up without a word" + seen);
    const auto notices = Micro(unseenWait + glance) * came.count(u'N');
    if (sleptOutside > notices + glance) {
        m_report(QString("%1 holds the window up for %2 ms with %3 notices of a wait")
                     .arg(key)
                     .arg(inMilliseconds(sleptOutside))
                     .arg(came.count(u'N')));
    }
}

void HeldTrial::closeDownTo(const QPointer<QWidget>& screen, const QList<QPointer<QWidget>>& openBefore)
{
    for (int windows = 0; windows < 12 && screen && !isInFront(screen); ++windows) {
        m_user.takeNotices();
        QWidget& front = m_user.screen();
        if (openBefore.contains(front.window()))
            return; // the screen itself has closed
        if (const auto* box = qobject_cast<QMessageBox*>(&front))
            m_user.answer({}, box->buttons().size() == 1 ? "OK" : "Нет");
        else if (auto* dialog = qobject_cast<QDialog*>(front.window()))
            m_user.run([dialog] { dialog->reject(); });
        else
            m_user.closeWindow();
    }
    m_user.takeNotices();
}

HeldTrial::Shown HeldTrial::shownBy(const QWidget& screen)
{
    Shown shown;
    for (const Editor* editor : shownOn<Editor>(screen))
        shown.asked += editor->caption() + ": " + textIn(*editor->box());
    for (const QAbstractButton* button : shownOn<QAbstractButton>(screen)) {
        if (button->isCheckable())
            shown.asked += nameOf(*button) + (button->isChecked() ? " ☑" : " ☐");
    }
    for (const QTabBar* tabs : shownOn<QTabBar>(screen))
        shown.asked += "tab " + QString::number(tabs->currentIndex() + 1);
    for (const Grid* grid : shownOn<Grid>(screen)) {
        shown.asked += "current " + QString::number(grid->rows().currentId());
        // The ticks of the current row, whose cells a person ticks as they tick a box.
        for (int column = 0; column < int(grid->columns().size()); ++column) {
            const QModelIndex cell = grid->model()->index(grid->rows().currentIndex(), column);
            if (const QVariant tick = cell.data(Qt::CheckStateRole); tick.isValid() && !grid->isColumnHidden(column))
                shown.asked += grid->columns()[size_t(column)].header + (tick == Qt::Checked ? " ☑" : " ☐");
        }
        QStringList ids;
        for (int row = 0; row < grid->rows().size(); ++row)
            ids += QString::number(grid->rows().idAt(row));
        shown.rows += "rows " + ids.join(',');
    }
    for (const QLabel* label : shownOn<QLabel>(screen)) {
        if (label->objectName() == u"count")
            shown.rows += label->text();
        else if (label->objectName() == u"unread")
            shown.rows += "unread";
    }
    return shown;
}

} // namespace tarvel::walk
