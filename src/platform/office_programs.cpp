#include "platform/office_programs.h"

#include "core/error.h"
#include "platform/process_group.h"

#include <QLockFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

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
    case OfficeFormat::Pdf: return "pdf";
    case OfficeFormat::FlatText: return "fodt";
    case OfficeFormat::FlatSheet: return "fods";
    }
    Q_UNREACHABLE();
}

/// A folder of suite settings that nothing else is using. With the user's own, a running suite would be handed the
/// work. It is kept for the next time, because making one doubles the time of a conversion.
class Profile {
public:
    Profile()
    {
        const QDir cache(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/tarvel");
        cache.mkpath(".");
        for (int number = 1;; ++number) {
            m_path = cache.filePath(QString("office-%1").arg(number));
            m_lock.emplace(m_path + ".lock");
            m_lock->setStaleLockTime(0);
            if (m_lock->tryLock())
                return;
            if (m_lock->error() != QLockFile::LockFailedError)
                throw Error(QString("Нет доступа к папке %1.").arg(QDir::toNativeSeparators(cache.path())));
        }
    }

    QString option() const { return "-env:UserInstallation=" + QUrl::fromLocalFile(m_path).toEncoded(); }
    void discard() { QDir(m_path).removeRecursively(); }

private:
    QString m_path;
    std::optional<QLockFile> m_lock;
};

bool desktopHasProgramFor(const QString& path)
{
    const QString type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    QProcess query;
    query.start("xdg-mime", {"query", "default", type});
    return query.waitForFinished(3000) && !query.readAllStandardOutput().trimmed().isEmpty();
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
    const QString program = suiteProgram();

    Profile profile;
    // The suite is a chain of processes, and only as a group can they all be ended.
    ProcessGroup suite(program, {profile.option(), "--headless", "--norestore", "--nolockcheck", "--convert-to", filter,
                                 "--outdir", folder, source.absoluteFilePath()});
    if (!suite.process().waitForFinished(int(limit.count()))) {
        suite.kill();
        profile.discard();
        throw Error("Офисный пакет не ответил вовремя.");
    }
    // A file that the suite cannot read leaves its exit code at 0.
    const QProcess& ended = suite.process();
    if (ended.exitStatus() != QProcess::NormalExit || ended.exitCode() != 0 || QFileInfo(copy).size() == 0)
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
    if (desktopHasProgramFor(path))
        launcher.open(QUrl::fromLocalFile(path));
    else
        openCopyInSuite(launcher, path);
}

} // namespace tarvel
