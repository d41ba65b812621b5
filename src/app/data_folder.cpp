#include "app/data_folder.h"

#include "data/lusam.h"
#include "office/templates.h"
#include "platform/file_store.h"
#include "store/store.h"

namespace tarvel::app {

namespace {

/// A link to a share that is away, or a folder that is closed to us, may well hold the container. A new, empty one
/// must not be offered then, as it would hide the real one for good.
bool isOutOfReach(const QFileInfo& folder)
{
    return folder.exists() ? folder.isDir() && !folder.isExecutable() : folder.isSymLink();
}

} // namespace

std::optional<QString> findContainer(const QDir& workingFolder)
{
    for (const QString& place : {containerName, "DATABASE/" + containerName}) {
        const QFileInfo file(workingFolder.absoluteFilePath(place));
        if (file.exists() || file.isSymLink() || isOutOfReach(QFileInfo(file.path())))
            return file.filePath();
    }
    return std::nullopt;
}

QString createDataFolder(const QDir& folder)
{
    // The container comes last, since it is what makes a folder count as ready.
    createDataSubfolders(folder.absolutePath());
    office::TemplateFolder(folder).install();
    const QString path = folder.absoluteFilePath(containerName);
    Container::create(path, wholeSchema());
    return path;
}

} // namespace tarvel::app
