#include "app/data_folder.h"

#include "data/lusam.h"
#include "office/templates.h"
#include "platform/file_store.h"
#include "store/store.h"

namespace tarvel::app {

namespace {

const QString containerName = "lusam.dbc";

} // namespace

std::optional<QString> findContainer(const QDir& workingFolder)
{
    for (const QString& place : {containerName, "DATABASE/" + containerName}) {
        // A link to a share that is away is still our container: nobody should be offered a new, empty one.
        const QFileInfo file(workingFolder.absoluteFilePath(place));
        if (file.exists() || file.isSymLink())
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
    Store::create(path, wholeSchema());
    return path;
}

} // namespace tarvel::app
