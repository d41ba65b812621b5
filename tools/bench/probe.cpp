// Loaded into an unchanged program with LD_PRELOAD. It ends the program as soon as its menu has been painted.
// With TARVEL_PROBE_MENU_ITEM set, it first opens that journal, past any reminders, scrolls to its end and prints the
// peak memory, with the anonymous and the file-backed memory held then.
// With TARVEL_PROBE_EXPORT set too, it then exports the journal of that title to a workbook and prints on a second
// line the peak memory meanwhile, and on a third the longest turn of the event loop meanwhile, in milliseconds.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

#include <cstdio>

namespace {

/// The table that holds the most rows: the journal's.
QTableView* journalIn(QWidget& window)
{
    QTableView* journal = nullptr;
    for (QTableView* table : window.findChildren<QTableView*>()) {
        if (!journal || table->model()->rowCount() > journal->model()->rowCount())
            journal = table;
    }
    return journal;
}

/// Goes on from each list that a menu item shows before its journal, as a person would.
void passReminders(QTimer& passing)
{
    QObject::connect(&passing, &QTimer::timeout, [] {
        if (auto* reminder = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            reminder->accept();
    });
    passing.start(20);
}

void scrollThrough(QWidget& window)
{
    constexpr int stops = 500;
    // A journal of many rows reads them in the background.
    const QDeadlineTimer patience(60'000);
    const QTableView* grid = nullptr;
    while (!(grid && grid->model()->rowCount() > 0) && !patience.hasExpired()) {
        QCoreApplication::processEvents();
        grid = journalIn(window);
    }
    if (!grid || grid->model()->rowCount() == 0)
        std::_Exit(EXIT_FAILURE);
    for (qint64 stop = 1; stop <= stops; ++stop) {
        grid->verticalScrollBar()->setValue(int(grid->verticalScrollBar()->maximum() * stop / stops));
        grid->viewport()->repaint();
    }
}

/// The longest turn of the event loop while it lives: from a waking to the next wait or waking.
class TurnWatch : public QObject {
public:
    TurnWatch()
    {
        m_clock.start();
        const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] {
            endTurn();
            m_since = m_clock.nsecsElapsed();
        });
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { endTurn(); });
    }

    double longest()
    {
        endTurn();
        return m_longest;
    }

private:
    void endTurn()
    {
        if (m_since >= 0)
            m_longest = std::max(m_longest, double(m_clock.nsecsElapsed() - m_since) / 1e6);
        m_since = -1;
    }

    QElapsedTimer m_clock;
    qint64 m_since = 0;
    double m_longest = 0;
};

/// The peak so far is forgotten: the next is of what follows.
void forgetPeak()
{
    QFile clear("/proc/self/clear_refs");
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        std::_Exit(EXIT_FAILURE);
}

/// The peak, and what the process holds now of its own and mapped from files, in KiB on one line.
void printPeakKibibytes()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const QString text = QString::fromLatin1(status.readAll());
    QStringList kibibytes;
    for (const QString name : {"VmHWM:", "RssAnon:", "RssFile:"})
        kibibytes += text.section(name, 1).section("kB", 0, 0).trimmed();
    std::puts(qPrintable(kibibytes.join(' ')));
    std::fflush(stdout);
}

/// Chooses the journal in the export dialog and presses "Экспорт" once; the dialog is closed when it comes back.
/// A message on the way means that the export failed.
void answerExportDialog(const QString& journal, bool& pressed)
{
    QWidget* front = QApplication::activeModalWidget();
    if (auto* message = qobject_cast<QMessageBox*>(front)) {
        std::fprintf(stderr, "%s\n", qPrintable(message->text()));
        std::_Exit(EXIT_FAILURE);
    }
    if (!front || front->objectName() != "ott")
        return;
    if (pressed)
        return (void)front->close();
    for (QRadioButton* option : front->findChildren<QRadioButton*>()) {
        if (option->text().contains(journal))
            option->click();
    }
    for (QPushButton* button : front->findChildren<QPushButton*>()) {
        if (button->text() == "Экспорт") {
            pressed = true;
            // Queued, so that this timer goes on answering while the export runs.
            QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
        }
    }
}

void exportThrough(QAction& action, const QString& journal)
{
    bool pressed = false;
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&] { answerExportDialog(journal, pressed); });
    answering.start(20);
    action.trigger();
    if (!pressed)
        std::_Exit(EXIT_FAILURE);
}

void finish(QMenuBar& menus)
{
    const QString item = qEnvironmentVariable("TARVEL_PROBE_MENU_ITEM");
    const QString exported = qEnvironmentVariable("TARVEL_PROBE_EXPORT");
    const QList<QAction*> actions = menus.findChildren<QAction*>();
    const auto named = [&](const QString& text) {
        const auto found = std::ranges::find(actions, text, &QAction::text);
        return found == actions.end() ? nullptr : *found;
    };
    if (QAction* action = item.isEmpty() ? nullptr : named(item)) {
        QTimer passing;
        passReminders(passing);
        action->trigger();
        scrollThrough(*menus.window());
        printPeakKibibytes();
    }
    if (QAction* action = exported.isEmpty() ? nullptr : named("Экспорт журналов в MS Excel")) {
        forgetPeak();
        TurnWatch turns;
        exportThrough(*action, exported);
        printPeakKibibytes();
        std::printf("%.2f\n", turns.longest());
        std::fflush(stdout);
    }
    std::_Exit(EXIT_SUCCESS);
}

class Probe : public QObject {
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* menus = event->type() == QEvent::Paint ? qobject_cast<QMenuBar*>(watched) : nullptr;
        if (menus && !menus->actions().isEmpty()) {
            qApp->removeEventFilter(this);
            QMetaObject::invokeMethod(menus, [menus] { finish(*menus); }, Qt::QueuedConnection);
        }
        return false;
    }
};

void install()
{
    qApp->installEventFilter(new Probe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
