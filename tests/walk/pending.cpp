#include "walk/pending.h"

#include "app/end_of_run.h"
#include "store/kept_writes.h"
#include "ui/editor.h"
#include "ui/grid.h"
#include "walk/busy_warnings.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>

#include <iostream>

namespace tarvel::walk {
namespace {

const QString busy = "База данных занята другим рабочим местом";
/// Far more than the waits of one end take, each some twenty turns of the driver.
constexpr int mostTurns = 400;

const char* nameOf(int state)
{
    static const char* const names[] = {"held past the wait", "refusing for good", "free"};
    return names[state];
}

/// The generation that a restore elsewhere gives the file: every write of this workstation is refused from then on.
class RestoredElsewhere {
public:
    explicit RestoredElsewhere(Connection& other)
        : m_other(other), m_generation(fromValue<int>(other.scalar({"PRAGMA user_version"})))
    {
        m_other.run({QString("PRAGMA user_version = %1").arg(m_generation + 1)});
    }
    ~RestoredElsewhere() { m_other.run({QString("PRAGMA user_version = %1").arg(m_generation)}); }
    RestoredElsewhere(const RestoredElsewhere&) = delete;
    RestoredElsewhere& operator=(const RestoredElsewhere&) = delete;

private:
    Connection& m_other;
    const int m_generation;
};

QString said(const std::vector<Unwritten>& unwritten)
{
    QStringList lines;
    for (const Unwritten& one : unwritten)
        lines += one.line() + (one.lasts ? "" : " (held)");
    return lines.isEmpty() ? "nothing" : lines.join("\n    ");
}

} // namespace

PendingTrial::PendingTrial(Driver& user, OtherWorkstation& other, const Store& programs,
                           std::function<void(const QString&)> report)
    : m_user(user), m_other(other), m_report(std::move(report))
{
    // The program's own account of its commits, but for the event log and what a screen keeps for its next opening,
    // which any step may write.
    QObject::connect(&programs, &Store::written, &m_watch, [this, &programs](const Table* table) {
        if (table->name() != u"syslog" && !writingKept(programs))
            m_written += table->name();
    });
}

Action PendingTrial::operator()(QWidget& screen, const Move& move, const QString& key)
{
    if (!move.typeOnly)
        return {};
    const QPointer<QWidget> at(&screen);
    if (qEnvironmentVariableIsSet("WALK_TRACE"))
        std::cerr << "    pending: trying " << qPrintable(key) << '\n';
    ++m_tried;
    // A wait past its end is costly, and names what it keeps as a lasting refusal does: once for each window's boxes
    // and once for its cells.
    const QString waitedFor = key.section('/', 0, 0) + (move.box ? " box" : " cell");
    QStringList stored; // the tables that the end wrote, the file free
    for (const State state : {State::HeldPastTheWait, State::Refusing, State::Free}) {
        if (state == State::HeldPastTheWait && std::exchange(m_waitedFor[waitedFor], true))
            continue;
        const std::optional<Typed> typed = typeAndStay(at, move);
        if (!typed)
            return {};
        m_written.clear();
        const std::optional<std::vector<Unwritten>> unwritten = endUnder(state);
        if (unwritten) {
            const bool changed = !m_written.isEmpty();
            judge(state, *typed, *unwritten, changed, key);
        }
        m_user.takeNotices();
        if (state == State::Free) {
            stored = m_written;
            break;
        }
        // Back as it stood, for the next state and the walk's own move.
        if (Typing* typing = typingInFocus())
            m_user.run([typing] { typing->revert(); });
        if (!at || &m_user.screen() != at)
            return {};
    }
    // Free, the value is stored or refused by a rule: the walk's move types it again and leaves the box, which must
    // store nothing more.
    stored.removeDuplicates();
    m_written.clear();
    // Where the end stored the value, leaving may write the same again: only the rows tell.
    return [this, key, stored, before = stored.isEmpty() ? QByteArray() : m_other.checksumOf(stored)] {
        const bool elsewhere =
            std::ranges::any_of(m_written, [&](const QString& table) { return !stored.contains(table); });
        if (elsewhere || (!m_written.isEmpty() && m_other.checksumOf(stored) != before))
            m_report(key + ": leaving the box stores in " + m_written.join(", ")
                     + " what the way out's end left unstored");
    };
}

std::optional<PendingTrial::Typed> PendingTrial::typeAndStay(const QPointer<QWidget>& screen, const Move& move)
{
    if (!screen || &m_user.screen() != screen)
        return std::nullopt;
    if (QWidget* window = screen->window(); !window->isActiveWindow())
        m_user.run([window] { window->activateWindow(); });
    m_user.run(move.typeOnly);
    QWidget* const focus = QApplication::focusWidget();
    if (&m_user.screen() != screen || !focus)
        return std::nullopt;
    // Named by the screen that shows it, and a secret by its mask.
    if (const Editor* editor = around<Editor>(focus); editor && editor->unwritten()) {
        const auto* line = qobject_cast<const QLineEdit*>(editor->box());
        const bool secret = line && line->echoMode() != QLineEdit::Normal;
        return Typed{screenTitle(*editor), editor->caption(), secret ? line->displayText() : textIn(*editor->box())};
    }
    if (const Grid* grid = around<Grid>(focus); grid && grid->unwritten()) {
        const QWidget* box = grid->indexWidget(grid->currentIndex());
        return Typed{screenTitle(*grid), grid->columns().at(size_t(grid->currentIndex().column())).header,
                     box ? textIn(*box) : QString()};
    }
    return std::nullopt; // the same as the box showed, or no box opened
}

Typing* PendingTrial::typingInFocus()
{
    return around<Typing>(QApplication::focusWidget());
}

std::optional<std::vector<Unwritten>> PendingTrial::endUnder(State state)
{
    std::optional<RestoredElsewhere> restored;
    if (state == State::HeldPastTheWait && !retried([this] { m_other.hold(); }))
        return std::nullopt;
    if (state == State::Refusing && !retried([this, &restored] { restored.emplace(m_other.connection()); }))
        return std::nullopt;
    const BusyWarnings expected;
    // As a person's way out writes it, behind the notice of a wait and with what is refused told.
    const auto unwritten = std::make_shared<std::optional<std::vector<Unwritten>>>();
    m_user.run([unwritten] { *unwritten = app::writePending(); });
    goOnUntil([unwritten] { return unwritten->has_value(); });
    m_other.letGo();
    return unwritten->value_or(std::vector<Unwritten>{});
}

void PendingTrial::goOnUntil(const std::function<bool()>& done)
{
    for (int turn = 0; turn < mostTurns && !done(); ++turn) {
        m_user.takeNotices();
        QWidget& front = m_user.screen();
        if (front.objectName() == u"lockwait") {
            m_user.run([] {}); // it tries again until the whole wait is past
            continue;
        }
        const auto* box = qobject_cast<QMessageBox*>(&front);
        if (auto* dialog = qobject_cast<QDialog*>(front.window()); !box && dialog && dialog->isModal()) {
            m_user.run([dialog] { dialog->reject(); }); // what leaving the box shows, as a number given twice
            continue;
        }
        if (!box) {
            m_report("the end of a run waits for a person at " + m_user.screenName());
            return;
        }
        if (box->buttons().size() > 1)
            m_report("the end of a run asks: " + box->text().simplified());
        m_user.answer({}, box->buttons().size() == 1 ? "OK" : "Нет");
    }
    if (!done())
        m_report("the end of a run does not end: " + m_user.screenName());
}

bool PendingTrial::retried(const std::function<void()>& take)
{
    // A read of the program's own that is under way keeps the other workstation from the file.
    for (int tries = 0; tries < 3; ++tries) {
        try {
            take();
            return true;
        } catch (const Error&) {
            m_user.run([] {});
        }
    }
    ++m_notHeld;
    return false;
}

void PendingTrial::judge(State state, const Typed& typed, const std::vector<Unwritten>& unwritten, bool fileChanged,
                         const QString& key)
{
    const auto named = std::ranges::find_if(unwritten, [&typed](const Unwritten& one) {
        return one.window == typed.window && one.field == typed.field && one.value == typed.value;
    });
    const QString where = QString("%1, «%2» typed into «%3» of «%4» and not left, the file %5")
                              .arg(key, typed.value, typed.field, typed.window, nameOf(int(state)));
    const QString came = "\n  the end says\n    " + said(unwritten);
    if (state == State::Free) {
        // Stored as leaving the box stores it, or refused by a rule, in its words, with nothing stored.
        if (named != unwritten.end() && (named->why.isEmpty() || fileChanged || !named->lasts))
            m_report(where + ": refused, but not by a rule alone" + came);
        else if (named == unwritten.end() && typingInFocus() && typingInFocus()->unwritten())
            m_report(where + ": neither stored nor named" + came);
        return;
    }
    if (fileChanged)
        m_report(where + ": something is stored" + came);
    if (named == unwritten.end())
        m_report(where + ": the value is not named" + came);
    else if (named->lasts != (state == State::Refusing || !named->why.contains(busy)))
        m_report(where + (named->lasts ? ": named as lasting" : ": named as passing") + came);
}

} // namespace tarvel::walk
