#include "platform/office_programs.h"

#include "core/error.h"
#include "platform/process_group.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <mutex>
#include <optional>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tarvel {
namespace {

QString findSuite()
{
    for (const char* name : {"soffice", "libreoffice"}) {
        if (const QString path = QStandardPaths::findExecutable(name); !path.isEmpty())
            return path;
    }
    return {};
}

QString suiteProgram()
{
    const QString program = findSuite();
    if (program.isEmpty())
        throw Error("Офисный пакет не установлен на данном компьютере.");
    return program;
}

/// The extension, and after a colon the suite's name for the format where the extension is not enough.
QString filterOf(OfficeFormat format)
{
    switch (format) {
    case OfficeFormat::Word97: return "doc:MS Word 97";
    case OfficeFormat::Docx: return "docx:MS Word 2007 XML";
    case OfficeFormat::Text: return "odt";
    case OfficeFormat::Pdf: return "pdf";
    case OfficeFormat::FlatText: return "fodt";
    case OfficeFormat::FlatSheet: return "fods";
    }
    Q_UNREACHABLE();
}

/// A folder of suite settings that nothing else is using. With the user's own, a running suite would be handed the
/// work. It is kept for the next time, because making one doubles the time of a conversion.
///
/// Two suites on one folder would do the same: the second hands its work to the first and ends at once, without a
/// copy. So the folder's lock is handed down to the suite, and lasts while any of its processes runs, even one that
/// outlives this program or lingers after being killed.
class Profile {
public:
    Profile()
    {
        const QDir cache(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/tarvel");
        cache.mkpath(".");
        for (int number = 1;; ++number) {
            m_path = cache.filePath(QString("office-%1").arg(number));
            m_lock = open(QFile::encodeName(m_path + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            if (m_lock >= 0 && flock(m_lock, LOCK_EX | LOCK_NB) == 0)
                return;
            const bool taken = errno == EWOULDBLOCK;
            release();
            if (!taken)
                throw Error(QString("Нет доступа к папке %1.").arg(QDir::toNativeSeparators(cache.path())));
        }
    }
    ~Profile() { release(); }
    Q_DISABLE_COPY_MOVE(Profile)

    QString option() const { return "-env:UserInstallation=" + QUrl::fromLocalFile(m_path).toEncoded(); }
    /// To be kept open by the suite.
    int lock() const { return m_lock; }
    void discard() { QDir(m_path).removeRecursively(); }

private:
    void release()
    {
        if (m_lock >= 0)
            close(m_lock);
        m_lock = -1;
    }

    QString m_path;
    int m_lock = -1;
};

const QStringList unseen{"--headless", "--norestore", "--nolockcheck"};

/// How one start of the suite on a conversion ended.
enum class Run { Done, Crashed, TooLong };

/// `lock` is that of the settings folder named in the arguments, or none where this program keeps it taken.
Run runOnce(const QString& program, const QStringList& arguments, std::chrono::milliseconds limit, int lock = -1)
{
    // The suite is a chain of processes, and only as a group can they all be ended.
    ProcessGroup suite(program, arguments, lock);
    if (!suite.process().waitForFinished(int(limit.count()))) {
        suite.kill();
        return Run::TooLong;
    }
    const QProcess& ended = suite.process();
    return ended.exitStatus() == QProcess::NormalExit && ended.exitCode() == 0 ? Run::Done : Run::Crashed;
}

Run runSuite(const QString& program, const QStringList& arguments, std::chrono::milliseconds limit)
{
    Profile profile;
    const Run run = runOnce(program, QStringList{profile.option()} + arguments, limit, profile.lock());
    // A settings folder that a crash has left half made would fail every later start as well.
    if (run != Run::Done)
        profile.discard();
    return run;
}

} // namespace

/// The suite with a document open: without one, it would end after the first conversion handed to it. Another start
/// of the suite on its settings folder hands it the conversion, waits for it to be done, and ends.
class RunningSuite {
public:
    explicit RunningSuite(const QString& program) : m_program(program)
    {
        QFile document(m_folder.filePath(documentName));
        if (!m_folder.isValid() || !document.open(QIODevice::WriteOnly) || document.write("\n") != 1)
            throw Error("Не удалось создать временную папку: " + m_folder.errorString());
        document.close();
        const QStringList suite = QStringList{program, m_profile.option()} + unseen + QStringList{document.fileName()};
        m_suite.emplace("/bin/sh", QStringList{"-c", endsWithItsOwner, "sh"} + suite, m_profile.lock());
    }

    /// True once the suite has the document open, by when it takes conversions.
    bool waitUntilOpen(std::chrono::milliseconds limit)
    {
        const QDeadlineTimer deadline(limit);
        // The suite marks each document that it opens with a file beside it.
        const QString mark = m_folder.filePath(".~lock." + documentName + '#');
        while (!QFile::exists(mark)) {
            if (!isRunning() || deadline.hasExpired())
                return false;
            m_suite->process().waitForFinished(50);
        }
        return true;
    }

    /// Looks again, since the process is told of its end only when the event loop turns.
    bool isRunning()
    {
        return m_suite && m_suite->process().state() != QProcess::NotRunning && !m_suite->process().waitForFinished(0);
    }

    void discard()
    {
        m_suite.reset();
        m_profile.discard();
    }

    Run convert(const QStringList& arguments, std::chrono::milliseconds limit) const
    {
        return runOnce(m_program, QStringList{m_profile.option()} + arguments, limit);
    }

private:
    inline static const QString documentName = "kept.txt";
    /// Runs the suite, and ends its whole group once the owner's end of our input closes, even where the owner was
    /// killed and destroyed nothing: a suite left behind would hold the owner's error output, and whoever waits for
    /// that to close, open. Ends when the suite does.
    inline static const QString endsWithItsOwner = R"(exec 3<&0
"$@" 3<&- &
suite=$!
(read -r _ <&3; kill -KILL 0) &
wait "$suite")";

    const QString m_program;
    Profile m_profile;
    QTemporaryDir m_folder;
    std::optional<ProcessGroup> m_suite;
};

namespace {

/// Conversions go to the kept suite one at a time, and it is not ended while it has one.
std::mutex handing;
const RunningSuite* kept = nullptr; // guarded by `handing`

} // namespace

KeptSuite::KeptSuite()
{
    const QString program = findSuite();
    // As for a conversion, the first start on a new settings folder may crash.
    for (int start = 0; start < 2 && !program.isEmpty() && !m_running; ++start) {
        try {
            auto running = std::make_unique<RunningSuite>(program);
            if (running->waitUntilOpen(std::chrono::minutes(1)))
                m_running = std::move(running);
            else
                running->discard();
        } catch (const Error&) {
            return; // each conversion tells of it
        }
    }
    const std::lock_guard lock(handing);
    if (m_running)
        kept = m_running.get();
}

KeptSuite::~KeptSuite()
{
    const std::lock_guard lock(handing);
    if (kept == m_running.get())
        kept = nullptr;
}

bool KeptSuite::isRunning() const
{
    return m_running && m_running->isRunning();
}

namespace {

/// None where there is no kept suite, or it has crashed: a suite that has failed once is handed nothing more.
std::optional<Run> runOnKept(const QStringList& arguments, std::chrono::milliseconds limit)
{
    const std::lock_guard lock(handing);
    if (!kept)
        return std::nullopt;
    const Run run = kept->convert(arguments, limit);
    if (run != Run::Done)
        kept = nullptr;
    return run == Run::Crashed ? std::nullopt : std::optional(run);
}

} // namespace

bool isOpenSuiteInstalled()
{
    return !findSuite().isEmpty();
}

QString convertDocument(const QString& path, OfficeFormat format, const QString& folder,
                        std::chrono::milliseconds limit)
{
    const QFileInfo source(path);
    const QString filter = filterOf(format);
    const QString copy = QDir(folder).filePath(source.completeBaseName() + '.' + filter.section(':', 0, 0));
    const QStringList arguments =
        unseen + QStringList{"--convert-to", filter, "--outdir", folder, source.absoluteFilePath()};
    const QString program = suiteProgram();

    const QDeadlineTimer deadline(limit);
    const auto remaining = [&deadline] { return std::chrono::milliseconds(deadline.remainingTime()); };
    std::optional<Run> run = runOnKept(arguments, limit);
    if (!run)
        run = runSuite(program, arguments, remaining());
    // The suite's first start on a new machine or settings folder may crash; the second start on a fresh folder works.
    if (run == Run::Crashed && !deadline.hasExpired())
        run = runSuite(program, arguments, remaining());
    if (run == Run::TooLong)
        throw Error("Офисный пакет не ответил вовремя.");
    // A file that the suite cannot read leaves its exit code at 0.
    if (run == Run::Crashed || QFileInfo(copy).size() == 0)
        throw Error(QString("Офисный пакет не смог преобразовать файл %1.").arg(source.fileName()));
    return copy;
}

void openInSuite(Launcher& launcher, const QString& path)
{
    // Asked for a file that it still has open, the suite would only raise the window with the older text.
    const QFileInfo file(path);
    if (file.dir().exists(".~lock." + file.fileName() + '#'))
        openCopyInSuite(launcher, path);
    else
        launcher.start(suiteProgram(), {"--nologo", path});
}

void openCopyInSuite(Launcher& launcher, const QString& path)
{
    launcher.start(suiteProgram(), {"--nologo", "-n", path});
}

void openInUsualProgram(Launcher& launcher, const QString& path)
{
    if (launcher.hasProgramFor(path))
        launcher.open(QUrl::fromLocalFile(path));
    else
        openCopyInSuite(launcher, path);
}

} // namespace tarvel
