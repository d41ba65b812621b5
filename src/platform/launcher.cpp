#include "platform/launcher.h"

#include "core/error.h"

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

} // namespace tarvel
