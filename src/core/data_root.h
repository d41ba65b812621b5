#pragma once

#include "core/data_layout.h"

#include <QDateTime>

#include <optional>

namespace tarvel {

/// The key of the secrets that the program reads back; a backup carries it along.
inline const QString keyFileName = "lusam.key";

/// What lies in the data folder's root beside the subfolders, each under the names that other workstations and
/// programs know it by.
enum class RootEntry {
    container, // published whole under its name unless one holds it
    containerDraft, // a copy of the container being built beside it, under a name of its own, and removed
    sqliteFiles, // the container's journals: SQLite's, and no write of ours
    writerNote, // who writes the container: written over in place, or removed
    key, // the secrets' key: published unless another workstation's came first
    keyDraft, // the key being written, under a name of its own
    cameraPicture, // the camera program's picture, read and then removed
    cameraMarker, // the camera program's word that its picture is whole, removed with it
    cameraClaim, // the lock of the workstation whose camera program writes the picture: one at a time
    staging, // a restore's copy of the backup, and its lock: made, filled, removed
    safetyFolder, // the data as they were before a restore, under an unused name, removed only where the restore fails
    picture, // any other picture, which a backup carries and a restore puts back
};

/// The door to the data folder's root, the only writer there. A name is written only as its entry's rule says, and
/// the name of a subfolder is none of them: nothing reaches a stored file through it.
class DataRoot {
public:
    /// `container` is the container's name, which a copy or a test may give otherwise.
    explicit DataRoot(const QString& folder, const QString& container = containerName);
    /// The root that holds the container at `containerPath`.
    static DataRoot beside(const QString& containerPath);

    const QString& path() const { return m_path; }
    /// The entry that a name of the root belongs to; none for a subfolder or a stranger's file.
    std::optional<RootEntry> entryOf(const QString& name) const;
    /// Whether a copy of the data carries the file: the key and the pictures.
    bool isCarried(const QString& name) const;

    QString containerPath() const;
    /// Makes an empty file for a copy of the container to be built in; throws where none can be made.
    QString newContainerDraft() const;
    /// Gives a finished draft the container's name, unless another workstation has been quicker: then that file stays
    /// as it is. The draft is gone afterwards. Throws when there is still no container.
    void publishContainer(const QString& draft) const;
    /// A draft that is already gone is no failure.
    void removeContainerDraft(const QString& draft) const;

    QString notePath() const;
    /// False where it could not be written whole; then there is no note.
    bool writeNote(QByteArrayView text) const;
    void removeNote() const;

    QString keyPath() const;
    /// Of two workstations that race here one wins, and both then read its key.
    void publishKey(const QByteArray& key) const;

    QString cameraPicture() const;
    QString cameraMarker() const;
    /// A lock file, which the one workstation that hands a picture over holds meanwhile.
    QString cameraClaim() const;
    /// Removes the marker first, so that an old one never stands for a new picture. Files that are gone, or that
    /// cannot be removed, are passed over: the next start clears them again.
    void clearCamera() const;

    /// One for every workstation: `DraftFolder` keeps them to one at a time.
    QString stagingPath() const;
    /// "before-restore-2024-05-06-1530", or with "-2" and on where that is taken. Not made yet.
    QString unusedSafetyFolder(const QDateTime& now) const;
    void removeSafetyFolder(const QString& path) const;
    /// Moves a restored file of the root (the key or a picture), which lies on the same disk, over the one of its name.
    void moveInRestored(const QString& sourcePath, const QString& name) const;

private:
    QString pathOf(const QString& name) const { return m_path + u'/' + name; }
    /// The path of a name that belongs to one of `entries`; throws for any other.
    QString requirePathOf(const QString& name, std::initializer_list<RootEntry> entries) const;

    QString m_path;
    QString m_container;
};

} // namespace tarvel
