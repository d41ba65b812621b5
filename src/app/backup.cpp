#include "app/backup.h"

#include "app/data_folder.h"
#include "core/error.h"
#include "data/lusam.h"
#include "platform/file_store.h"
#include "platform/folders.h"
#include "store/store.h"

namespace tarvel::app {

namespace {

/// The folders that a backup writes, replaces or removes.
struct Places {
    explicit Places(const QDir& destination)
    {
        const QFileInfo named(destination.absoluteFilePath(backupFolderName));
        backup = named.exists() ? named.canonicalFilePath() : named.filePath(); // a link stays a link
    }

    QString draft() const { return backup + ".part"; }
    QString aside() const { return backup + ".previous"; }

    QString backup;
};

/// Keeps one folder's stored files the same as another's, copying only what has changed since the last time.
class Mirror {
public:
    Mirror(const QDir& source, const QDir& copy) : m_source(source), m_copy(copy) {}

    void catchUp(const Progress& progress)
    {
        QHash<QString, Stamp> earlier = std::exchange(m_copied, {});
        const QStringList files = storedFiles(m_source);
        for (int done = 0; const QString& file : files) {
            const QFileInfo source(m_source.filePath(file));
            const Stamp stamp{source.size(), source.lastModified()};
            const bool isCurrent = earlier.contains(file) && earlier[file] == stamp;
            if (!isCurrent)
                progress("Копирование: " + file, done, int(files.size()));
            if (isCurrent || copy(file)) {
                m_copied[file] = stamp;
                earlier.remove(file);
            }
            ++done;
        }
        for (const QString& gone : earlier.keys())
            QFile::remove(m_copy.filePath(gone));
    }

private:
    using Stamp = std::pair<qint64, QDateTime>;

    /// False when somebody has removed the file meanwhile.
    bool copy(const QString& file) const
    {
        try {
            copyWhole(m_source.filePath(file), m_copy.filePath(file));
            return true;
        } catch (const Error&) {
            const QFileInfo source(m_source.filePath(file));
            if (namesIn(source.path()).contains(source.fileName()))
                throw;
            return false;
        }
    }

    QDir m_source;
    QDir m_copy;
    QHash<QString, Stamp> m_copied;
};

/// Carries over what a new backup does not replace, such as files that the user has put there. They stay out of
/// the inventory, and so are never restored.
void keepOtherFiles(const QDir& earlier, const QDir& draft)
{
    for (const QString& place : QStringList{QString()} + dataSubfolders()) {
        for (const QString& name : namesIn(earlier.filePath(place))) {
            const QString file = place.isEmpty() ? name : place + u'/' + name;
            if (!draft.exists(file) && !isSuperseded(file))
                copyTree(earlier.filePath(file), draft.filePath(file));
        }
    }
}

} // namespace

void checkDestination(const QDir& data, const QDir& destination)
{
    const Places places(destination);
    for (const QString& place : {places.backup, places.draft(), places.aside()})
        requireApartFromTheData(data.path(), place);
}

void makeBackup(const QDir& data, const QDir& destination, const Clock& clock, const Progress& progress)
{
    checkDestination(data, destination);
    const Places places(destination);
    const DraftFolder draft(places.draft());
    copyData(data, draft.dir(), clock, progress);
    progress("Проверка базы данных", 0, 0);
    try {
        Container::verify(draft.dir().filePath(containerName));
    } catch (const Error&) {
        // The copy has each page as it was; the user needs to hear of the data file, which is where to mend it.
        Container::verifyInSteps(data.filePath(containerName));
        throw;
    }
    keepOtherFiles(places.backup, draft.dir());
    replaceFolder(places.draft(), places.backup, places.aside());
}

Inventory copyData(const QDir& data, const QDir& copy, const Clock& clock, const Progress& progress)
{
    const QDateTime now = clock.now();
    createDataSubfolders(copy.path());
    Mirror files(data, copy);
    files.catchUp(progress);

    // The bulk is copied while everybody works. What has changed since is copied while no record can change, so every
    // file that the snapshot names is there.
    progress("Копирование базы данных", 0, 0);
    const Store db(data.filePath(containerName), wholeSchema(), Store::usualLockWait, {}, clock);
    db.copies().snapshot(copy.filePath(containerName), [&] { files.catchUp(progress); });

    const Inventory inventory = Inventory::take(copy, now, progress);
    inventory.save(copy);
    for (const QString& subfolder : dataSubfolders() + QStringList{"."})
        flushFolder(copy.filePath(subfolder));
    return inventory;
}

} // namespace tarvel::app
