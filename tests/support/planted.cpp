/*
 * Changes a store's folder with direct file operations, creating the folder before a file goes in.
 */
#include "support/planted.h"

#include "platform/folders.h"

#include <QFile>

namespace tarvel {

void plant(const FileStore& store, const QString& name, const QByteArray& content)
{
    createFolder(store.path());
    writeWhole(store.pathOf(name), content);
}

void plantCopy(const FileStore& store, const QString& sourcePath, const QString& name)
{
    createFolder(store.path());
    copyWhole(sourcePath, store.pathOf(name));
}

// The result of the removal is dropped, so a name that is not there passes silently.
void unplant(const FileStore& store, const QString& name)
{
    QFile::remove(store.pathOf(name));
}

} // namespace tarvel
