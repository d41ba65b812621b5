#include "support/workstation_test.h"

#include "core/workers.h"
#include "data/users.h"

#include <QApplication>
#include <QMimeDatabase>
#include <QProcess>

namespace tarvel {

namespace {

// One per thread, so a wait on a worker does not move the window's time on.
thread_local std::chrono::microseconds sleptHere{};

/// The wait for a busy file shows its notice in front.
bool waitShows()
{
    // The cast fails where a test runs without widgets, and then no window is asked for.
    const QWidget* modal =
        qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::activeModalWidget() : nullptr;
    return modal && modal->objectName() == u"lockwait";
}

} // namespace

Clock::Steady TestClock::steadyNow() const
{
    return std::chrono::steady_clock::now() + sleptHere;
}

void TestClock::setHeldElsewhere(bool held)
{
    const std::scoped_lock lock(m_freeing);
    m_heldElsewhere = held;
    // Letting go keeps the count, so it can still be read afterwards.
    if (held)
        m_heldFor = {};
}

std::chrono::microseconds TestClock::heldFor() const
{
    const std::scoped_lock lock(m_freeing);
    return m_heldFor;
}

// The span is measured from when the file was last held, not from this call: with 80 ms already
// waited, a span of 100 ms leaves 20.
void TestClock::freeAfter(std::chrono::microseconds span, std::function<void()> letGo)
{
    const std::scoped_lock lock(m_freeing);
    m_freeAfter = span;
    m_letGo = std::move(letGo);
}

void TestClock::waited(std::chrono::microseconds span) const
{
    sleptHere += span;
    std::function<void()> letGo;
    {
        const std::scoped_lock lock(m_freeing);
        m_heldFor += span;
        // The exchange empties the member, so the callback runs once. With looks of 40 ms and a
        // span of 100, it runs at the third, at 120.
        if (m_letGo && m_heldFor >= m_freeAfter)
            letGo = std::exchange(m_letGo, {});
    }
    // Called after the lock is released, as it may call `setHeldElsewhere` or `freeAfter`, which
    // take the same mutex.
    if (letGo)
        letGo();
}

void TestClock::sleep(std::chrono::microseconds span) const
{
    if (m_heldElsewhere)
        waited(span);
    else
        Clock::sleep(span);
    if (!onTheWindowsThread())
        return;
    m_windowSlept.inAll += span;
    if (waitShows())
        m_windowSlept.behindTheNotice += span;
}

std::chrono::microseconds TestClock::betweenLooks(std::chrono::microseconds span) const
{
    // The minimum also keeps a span of zero from leaving the time where it was.
    if (m_heldElsewhere)
        waited(std::max<std::chrono::microseconds>(span, std::chrono::milliseconds(40)));
    return {};
}

void TestLauncher::start(const QString& program, const QStringList& arguments)
{
    // Without arguments this adds an empty text, which keeps `opened` in step with `programs`.
    opened += arguments.value(arguments.size() - 1);
    programs += program;
}

void TestLauncher::startIn(const QString& folder, const QString& program, const QStringList& arguments)
{
    start(program, arguments);
    folders += folder;
    if (standIn.isEmpty())
        return;
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(standIn, arguments);
    if (!process.waitForStarted())
        throw Error("Не удалось запустить программу " + program);
    EXPECT_TRUE(process.waitForFinished()) << standIn.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

void TestLauncher::open(const QUrl& target)
{
    start({}, {target.isLocalFile() ? target.toLocalFile() : target.toString()});
}

bool TestLauncher::hasProgramFor(const QString& path)
{
    // Held through the question too, so two threads do not both ask about one kind.
    const std::lock_guard lock(m_asking);
    const QString kind = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    if (const auto known = m_desktopHas.constFind(kind); known != m_desktopHas.cend())
        return *known;
    return *m_desktopHas.insert(kind, Launcher::hasProgramFor(path));
}

QStringList DataFolderTest::eventLog() const
{
    QStringList events;
    for (const Row& row : db.rows(syslog::table))
        events += row[syslog::inout];
    return events;
}

QString DataFolderTest::outsideFile(const QString& name, const QByteArray& content)
{
    QFile file(m_outside.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return file.fileName();
}

QString DataFolderTest::newContainer()
{
    // Runs while `db` is being initialised, so it may use `folder`, declared before it, but not
    // `m_outside`.
    const QString path = folder.filePath("lusam.dbc");
    Container::create(path, wholeSchema());
    return path;
}

} // namespace tarvel
