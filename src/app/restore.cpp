#include "app/restore.h"

#include "app/backup.h"
#include "app/data_folder.h"
#include "core/data_root.h"
#include "core/error.h"
#include "data/lusam.h"
#include "office/templates.h"
#include "platform/folders.h"
#include "store/store.h"
#include "workstation/stored_files.h"

#include <QLockFile>

namespace tarvel::app {

namespace {

/// Brings the whole backup onto the data folder's disk, where nothing is left to do that needs room or the source.
void fetch(const Restorable& source, const QDir& staging, const Progress& progress)
{
    createDataSubfolders(staging.path());
    const QStringList files = source.inventory.checksums.keys();
    for (int done = 0; const QString& file : files) {
        progress("Чтение копии: " + file, done++, int(files.size()));
        copyWhole(source.folder.filePath(file), staging.filePath(file));
    }
    source.inventory.check(staging, progress);
}

/// Gives the files that restored rows name and that neither the copy nor the data folder had.
QStringList putFilesInPlace(const QDir& staging, const DataRoot& root, const QDir& safety, const Clock& clock)
{
    const QDir data(root.path());
    for (const QString& file : storedFiles(staging)) {
        if (!file.contains(u'/')) // the key and the pictures beside the container, which no row names
            root.moveInRestored(staging.filePath(file), file);
    }
    const Store restored(data.filePath(containerName), wholeSchema(), Store::usualLockWait, {}, clock);
    QStringList missing;
    for (const QString& subfolder : dataSubfolders()) {
        const StoredFiles files(restored, data, Folder(dataSubfolders().indexOf(subfolder)));
        for (const QString& name : files.takeRestored(staging.filePath(subfolder), safety.filePath(subfolder)))
            missing += subfolder + u'/' + name;
    }
    // Our own templates, which rows may name, come back where the restored folder lacks them, as they would at their
    // first use: none of them is missing.
    office::TemplateFolder(data).install();
    erase_if(missing, [&data](const QString& file) { return data.exists(file); });
    return missing;
}

} // namespace

Restorable examine(const QDir& data, const QDir& chosen, const Progress& progress)
{
    const QDir folder = chosen.exists(containerName) ? chosen : QDir(chosen.filePath(backupFolderName));
    const QString container = folder.filePath(containerName);
    if (!QFileInfo::exists(container))
        throw Error("В папке " + shownPath(chosen.path()) + " нет резервной копии.");
    if (isWithin(container, data.filePath(containerName)))
        throw Error("Выбрана папка, с которой программа работает сейчас. Выберите папку резервной копии.");

    Restorable source{.folder = folder,
                      .isBackup = folder.exists(Inventory::fileName) || folder.dirName().startsWith(backupFolderName)};
    if (source.isBackup) {
        source.inventory = Inventory::load(folder);
        source.inventory.check(folder, progress);
    }
    progress("Проверка базы данных", 0, 0);
    Container::verify(container);
    if (!source.isBackup)
        source.inventory = Inventory::take(folder, QFileInfo(container).lastModified(), progress);
    return source;
}

Restored restore(const QDir& data, const Restorable& source, const Clock& clock, const Progress& progress)
{
    const DataRoot root(data.path());
    const DraftFolder staging(root.stagingPath());
    const QDir safety(root.unusedSafetyFolder(clock.now()));
    Inventory replaced;
    try {
        fetch(source, staging.dir(), progress);
        createDataSubfolders(data.path());
        replaced = copyData(data, safety, clock, progress); // not verified: damage is the usual reason to restore
        progress("Замена базы данных", 0, 0);
        Store(data.filePath(containerName), wholeSchema(), Store::usualLockWait, {}, clock)
            .copies()
            .restore(staging.dir().filePath(containerName));
    } catch (const Error& error) {
        if (replaced.checksums.isEmpty())
            tolerate([&] { root.removeSafetyFolder(safety.path()); });
        throw Error("Восстановление не выполнено, данные не изменены.\n\n" + error.message());
    }
    Restored done{.safetyCopy = safety.path()};
    try {
        progress("Замена файлов", 0, 0);
        done.missing = putFilesInPlace(staging.dir(), root, safety, clock);
    } catch (const Error& error) {
        throw Error("База данных восстановлена, но файлы — не все. Устраните причину и повторите восстановление.\n\n"
                    + error.message() + "\n\nПрежние данные сохранены в папке " + shownPath(safety.path()) + ".");
    }
    return done;
}

void clearUnfinishedRestore(const QDir& data)
{
    const DataRoot root(data.path());
    // The restore's own lock: taken here, no restore runs, and one that began cannot meanwhile.
    QLockFile lock(root.stagingPath() + ".lock");
    if (!takeLock(lock))
        return;
    // What cannot be removed now, the next start tries again.
    if (QFileInfo::exists(root.stagingPath()))
        tolerate([&] { removeFolder(root.stagingPath()); });
    // The copy of the container that a restore cut short was building beside it, with SQLite's files of it.
    for (const QString& name : data.entryList(QDir::Files | QDir::Hidden))
        if (root.entryOf(name) == RootEntry::containerDraft)
            tolerate([&] { QFile::remove(data.filePath(name)); });
    for (const QString& name : data.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        // The inventory is written last, and the container is replaced only after it: without it, nothing was.
        const QString folder = data.filePath(name);
        if (root.entryOf(name) == RootEntry::safetyFolder
            && !QFileInfo::exists(QDir(folder).filePath(Inventory::fileName)))
            tolerate([&] { root.removeSafetyFolder(folder); });
    }
}

} // namespace tarvel::app
