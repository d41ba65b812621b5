#include "platform/file_store.h"

#include "core/error.h"
#include "core/system_errors.h"
#include "platform/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <filesystem>

namespace tarvel {
namespace {

Error notFound(const QString& path)
{
    return Error("Файл " + shownPath(path) + " не найден.");
}

/// Named as the person knows it: `shown`, for a draft, is the name that it is written for.
Error cannot(const QString& verb, const QFileDevice& file, const QString& shown = {})
{
    return Error("Не удалось " + verb + " файл " + shownPath(shown.isEmpty() ? file.fileName() : shown) + ": "
                 + file.errorString());
}

Error taken(const QString& path)
{
    return Error("Файл " + shownPath(path) + " уже есть: новый файл не записан, чтобы не заменить чужой.");
}

template <class Device, class Fill>
void fillWhole(Device& file, const QString& shown, Fill&& fill)
{
    // A commit or rename notices neither a write that a full disk has cut short nor a failure to empty a buffer.
    fill([&file, &shown](QByteArrayView bytes) {
        if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush())
            throw Error("Не удалось записать файл " + shownPath(shown) + ". Проверьте, есть ли место на диске.");
    });
}

QString draftOf(const QString& path)
{
    return path + '.' + QUuid::createUuid().toString(QUuid::Id128) + ".new";
}

/// Writes a file whole under a name of its own, which no failure names: the person knows only `path`.
template <class Fill>
void saveDraft(const QString& draft, const QString& path, Fill&& fill)
{
    QFile file(draft);
    if (!file.open(QIODevice::NewOnly))
        throw cannot("записать", file, path);
    try {
        fillWhole(file, path, fill);
        file.close();
        if (file.error() != QFileDevice::NoError)
            throw cannot("записать", file, path);
    } catch (const Error&) {
        file.close(); // which may fail again on what the buffer holds
        QFile::remove(draft);
        throw;
    }
}

/// Renamed over the name when whole, in one step: a link of that name is replaced, never written through, so no
/// other file changes with it.
template <class Fill>
void save(const QString& path, Fill&& fill)
{
    const QString draft = draftOf(path);
    saveDraft(draft, path, fill);
    std::error_code failure;
    std::filesystem::rename(QFile::encodeName(draft).toStdString(), QFile::encodeName(path).toStdString(), failure);
    if (failure) {
        QFile::remove(draft);
        throw Error("Не удалось записать файл " + shownPath(path) + ": " + systemError(failure.value()));
    }
}

/// Writes a file whole under a name of its own, and gives it `path` only when no file has that name, which the rename
/// checks as it renames: a file that appeared meanwhile keeps its place.
template <class Fill>
void saveNew(const QString& path, Fill&& fill)
{
    if (QFileInfo::exists(path))
        throw taken(path);
    const QString draft = draftOf(path);
    saveDraft(draft, path, fill);
    QFile whole(draft);
    if (!whole.rename(path)) {
        QFile::remove(draft);
        if (QFileInfo::exists(path))
            throw taken(path);
        throw cannot("записать", whole, path);
    }
}

template <class Fill>
void saveAs(const QString& path, bool replacing, Fill&& fill)
{
    if (replacing)
        save(path, fill);
    else
        saveNew(path, fill);
}

template <class Append>
void copyFrom(const QString& sourcePath, const Append& append)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        throw cannot("прочитать", source);
    QByteArray block(1 << 20, Qt::Uninitialized);
    while (const qint64 size = source.read(block.data(), block.size())) {
        if (size < 0)
            throw cannot("прочитать", source);
        append(QByteArrayView(block).first(size));
    }
}

} // namespace

void createDataSubfolders(const QString& dataFolder)
{
    for (const QString& name : dataSubfolders())
        createFolder(QDir(dataFolder).filePath(name));
}

QString storedExtension(const QString& sourcePath)
{
    const QString name = QFileInfo(sourcePath).fileName().trimmed();
    const auto dotBeforeLast = [&](int count) { return name.size() > count && name[name.size() - count - 1] == '.'; };
    return name.right(!dotBeforeLast(3) && dotBeforeLast(4) ? 4 : 3);
}

void writeWhole(const QString& path, const QByteArray& content)
{
    save(path, [&](const auto& append) { append(content); });
}

void copyWhole(const QString& sourcePath, const QString& path)
{
    if (!QFileInfo(sourcePath).isFile())
        throw notFound(sourcePath);
    save(path, [&](const auto& append) { copyFrom(sourcePath, append); });
}

FileStore::FileStore(const QString& dataFolder, Folder folder)
    : m_folder(folder), m_path(QDir(dataFolder).absoluteFilePath(folderName(folder)))
{}

QString FileStore::pathOf(const QString& name) const
{
    requireBareName(name);
    return m_path + '/' + name;
}

QString FileStore::existingPathOf(const QString& name) const
{
    if (!has(name))
        throw notFound(pathOf(name));
    return pathOf(name);
}

bool FileStore::has(const QString& name) const
{
    return isBareName(name) && QFileInfo(pathOf(name)).isFile();
}

void FileStore::copyIn(const QString& sourcePath, const QString& name, Arrival arrival) const
{
    if (!QFileInfo(sourcePath).isFile())
        throw notFound(sourcePath);
    const QString path = preparedPathOf(name);
    if (QFileInfo(sourcePath) == QFileInfo(path))
        return; // onto itself
    saveAs(path, arrival == Arrival::Replacing, [&](const auto& append) { copyFrom(sourcePath, append); });
}

void FileStore::write(const QString& name, const QByteArray& content, Arrival arrival) const
{
    saveAs(preparedPathOf(name), arrival == Arrival::Replacing, [&](const auto& append) { append(content); });
}

void FileStore::moveIn(const QString& sourcePath, const QString& name) const
{
    moveOver(sourcePath, preparedPathOf(name));
}

void FileStore::remove(const QString& name) const
{
    QFile file(pathOf(name));
    if (file.exists() && !file.remove())
        throw cannot("удалить", file);
}

QString FileStore::preparedPathOf(const QString& name) const
{
    const QString path = pathOf(name);
    createFolder(m_path);
    return path;
}

} // namespace tarvel
