// Loaded into an unchanged program with LD_PRELOAD. It ends the program as soon as its menu has been painted.
// With TARVEL_PROBE_MENU_ITEM set, it first opens that journal, scrolls to its end and prints the peak memory.

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QScrollBar>
#include <QTableView>

#include <cstdio>

namespace {

void scrollThrough(QWidget& window)
{
    constexpr int stops = 500;
    QCoreApplication::processEvents();
    const auto* grid = window.findChild<QTableView*>();
    if (!grid || grid->model()->rowCount() == 0)
        std::_Exit(EXIT_FAILURE);
    for (qint64 stop = 1; stop <= stops; ++stop) {
        grid->verticalScrollBar()->setValue(int(grid->verticalScrollBar()->maximum() * stop / stops));
        grid->viewport()->repaint();
    }
}

void printPeakKibibytes()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const QString peak = QString::fromLatin1(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0);
    std::puts(qPrintable(peak.trimmed()));
    std::fflush(stdout);
}

void finish(QMenuBar& menus)
{
    const QString item = qEnvironmentVariable("TARVEL_PROBE_MENU_ITEM");
    for (QAction* action : menus.findChildren<QAction*>()) {
        if (!item.isEmpty() && action->text() == item) {
            action->trigger();
            scrollThrough(*menus.window());
            printPeakKibibytes();
        }
    }
    std::_Exit(EXIT_SUCCESS);
}

class Probe : public QObject {
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* menus = event->type() == QEvent::Paint ? qobject_cast<QMenuBar*>(watched) : nullptr;
        if (menus && !menus->actions().isEmpty()) {
            qApp->removeEventFilter(this);
            QMetaObject::invokeMethod(
                menus, [menus] { finish(*menus); }, Qt::QueuedConnection);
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
