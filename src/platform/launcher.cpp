#include "platform/launcher.h"

#include "core/error.h"

#include <QMimeDatabase>
#include <QProcess>

namespace tarvel {

void Launcher::start(const QString& program, const QStringList& arguments)
{
    if (!QProcess::startDetached(program, arguments))
        throw Error("Не удалось запустить программу " + program);
}

void Launcher::startIn(const QString& folder, const QString& program, const QStringList& arguments)
{
    if (!QProcess::startDetached(program, arguments, folder))
        throw Error("Не удалось запустить программу " + program);
}

void Launcher::open(const QUrl& target)
{
    start("xdg-open", {target.isLocalFile() ? target.toLocalFile() : target.toString(QUrl::FullyEncoded)});
}

bool Launcher::hasProgramFor(const QString& path)
{
    const QString type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    QProcess query;
    query.start("xdg-mime", {"query", "default", type});
    if (!query.waitForFinished(3000)) {
        // A desktop too slow to answer has none that we can count on; nothing of the query may outlive it.
        query.kill();
        query.waitForFinished();
        return false;
    }
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace tarvel
