#include "app/main_window.h"

#include "app/artwork.h"
#include "app/end_of_run.h"
#include "store/file_refusal.h"
#include "store/waiting.h"
#include "ui/messages.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStyle>

namespace tarvel::app {

namespace {

/// Whether a later way out may write a farewell refused so: the file was held past the wait, or the person gave up
/// waiting for it. Staying for any other refusal, which lasts, would leave no way out but a kill.
bool passes(const std::exception& refusal)
{
    const auto* byFile = dynamic_cast<const FileRefusal*>(&refusal);
    return dynamic_cast<const Cancelled*>(&refusal) || (byFile && byFile->passes());
}

} // namespace

QSize restoredSize(int screenHeight)
{
    if (screenHeight < 768)
        return {790, 545};
    return screenHeight < 1024 ? QSize(1015, 705) : QSize(1210, 950);
}

MainWindow::MainWindow(const QString& title)
{
    setObjectName("main");
    setWindowTitle(title);
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(m_workspace);
    m_workspace->setBackdrop(&picture([](QPainter& painter, const QRect& area) { painter.fillRect(area, Qt::white); }));
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, restoredSize(screen()->size().height()),
                                    screen()->availableGeometry()));
}

void MainWindow::showBackdrop()
{
    QWidget& backdrop = picture(paintBackdrop);
    backdrop.setObjectName("mainwindow");
    m_workspace->setBackdrop(&backdrop);
}

void MainWindow::installMenu(const std::vector<Pad>& pads)
{
    for (const Pad& pad : pads)
        addPad(pad);
}

void MainWindow::addPad(const Pad& pad)
{
    // The keys are Latin letters, which the Russian titles cannot underline. They work in modeless windows too.
    const QKeySequence shortcut(Qt::ALT | pad.key);
    if (pad.run) {
        QAction* title = menuBar()->addAction(pad.title, shortcut, this, [run = pad.run] { attempt(run); });
        title->setShortcutContext(Qt::ApplicationShortcut);
        return;
    }
    QMenu* menu = menuBar()->addMenu(pad.title);
    for (const MenuItem& item : pad.items) {
        if (item.run)
            menu->addAction(item.text, this, [run = item.run] { attempt(run); });
        else
            menu->addSeparator();
    }
    const auto dropDown = [this, menu] { menuBar()->setActiveAction(menu->menuAction()); };
    new QShortcut(shortcut, this, this, dropDown, Qt::ApplicationShortcut);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_workspace->closeAll()) {
        event->ignore();
        return;
    }
    // What is pending, the farewell among it, that a later way out may write, the file held past the wait, is told,
    // and the program stays, as after any write refused: ended without it, the user would stay signed in for the other
    // workstations. The run ends with its frame, though a window that came up while it closed, as a reminder, still
    // shows; not where the application outlives its windows, as a test's does.
    const auto tell = [](const QStringList& lines) { warn("Не сохранено", lines.join("\n\n")); };
    if (!attempt([&] {
            endRun(Leaving::Asked, [this] { sayFarewell(); }, tell, QGuiApplication::quitOnLastWindowClosed());
        })) {
        event->ignore();
        return;
    }
}

void MainWindow::sayFarewell()
{
    if (!m_farewell)
        return;
    // The person's way out writes it, as a write that they asked for.
    const AskedWrite farewell;
    try {
        m_farewell();
    } catch (const std::exception& refusal) {
        // A busy file keeps it for a later way out, and for the desktop's end that may follow meanwhile; one that
        // refuses it for good, the end names, and the run ends without it.
        if (!passes(refusal))
            m_farewell = {};
        throw;
    }
    m_farewell = {};
}

} // namespace tarvel::app
