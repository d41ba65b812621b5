#pragma once

#include "ui/messages.h"

#include <QDateTime>
#include <QDir>
#include <QMap>

// What a backup holds. Files are named by their path inside the data folder, such as "photos/12.jpg".

namespace tarvel::app {

inline const QString backupFolderName = "vmbackup";

/// What a data folder or a backup holds beside its container: the key of the secrets, the pictures in the folder
/// itself, and the files directly in its subfolders. All of them, the safety instructions' too: their registry names
/// its copies there, and a restore takes away the files that the backup lacks.
QStringList storedFiles(const QDir& folder);

/// Whether a new backup does away with this file of the earlier one. Files of other kinds stay.
bool isSuperseded(const QString& file);

/// The list by which a backup is known to be whole.
struct Inventory {
    static inline const QString fileName = "inventory.json";

    /// Reads the container and every stored file of the folder.
    static Inventory take(const QDir& folder, const QDateTime& made, const Progress& progress);
    static Inventory load(const QDir& folder);
    void save(const QDir& folder) const;

    /// Throws unless the folder holds every listed file, unchanged.
    void check(const QDir& folder, const Progress& progress) const;

    QDateTime made;
    QMap<QString, QString> checksums; // SHA-256
};

} // namespace tarvel::app
