#pragma once

#include "core/data_layout.h"
#include "core/files.h"

#include <QStringList>

namespace tarvel {

class StoredFiles;
class TemplateDoor;

/// Makes those of the subfolders that the data folder lacks.
void createDataSubfolders(const QString& dataFolder);

/// The extension that a stored copy of this file gets: the last four characters of its own name when they are the
/// whole extension, otherwise the last three, whatever they are.
QString storedExtension(const QString& sourcePath);

/// These two write under a temporary name and rename when the file is whole, so a failure leaves the old target as it
/// was. Copying a file onto itself is safe.
void writeWhole(const QString& path, const QByteArray& content);
void copyWhole(const QString& sourcePath, const QString& path);

/// One subfolder of the data folder, holding files under bare names. It is made when the first file is put into it.
/// A name that is not bare is refused with an Error by everything but `has`. Anyone may read it; only its doors write
/// into it: `StoredFiles`, for the files that rows name, and `TemplateDoor`, which the former makes for `shabl`.
class FileStore {
public:
    FileStore(const QString& dataFolder, Folder folder);

    Folder folder() const { return m_folder; }
    const QString& path() const { return m_path; }
    QString pathOf(const QString& name) const;
    /// The same, but an Error when there is no such file.
    QString existingPathOf(const QString& name) const;
    bool has(const QString& name) const;

    /// A new file never takes the place of one of its name that the folder holds; a record's own replaces its old one.
    enum class Arrival { New, Replacing };

private:
    friend class StoredFiles;
    friend class TemplateDoor;

    void copyIn(const QString& sourcePath, const QString& name, Arrival arrival = Arrival::New) const;
    void write(const QString& name, const QByteArray& content, Arrival arrival = Arrival::New) const;
    /// Moves a file of the same disk over the one of its name, in one step.
    void moveIn(const QString& sourcePath, const QString& name) const;
    /// A file that is already gone is no failure.
    void remove(const QString& name) const;
    QString preparedPathOf(const QString& name) const;

    Folder m_folder;
    QString m_path;
};

} // namespace tarvel
