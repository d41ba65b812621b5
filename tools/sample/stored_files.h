#pragma once

#include "platform/file_store.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <vector>

namespace tarvel::sample {

/// A scanned page as a JPG: a sheet with a heading and lines of text, different for each `seed`.
QByteArray pageImage(int seed);

/// An employee's photo as a JPG, different for each `seed`.
QByteArray portrait(int seed, bool female);

/// The sample writes its folder as an import does, beside the program's door to the stored files: nothing of the
/// folder is there to keep.
void writeFile(const FileStore& store, const QString& name, const QByteArray& content);
void copyFile(const FileStore& store, const QString& sourcePath, const QString& name);

/// A short text document under `name`, stored in the folder, or once the filling's records are in while a
/// `DocumentsLater` lives.
void storeDocument(const FileStore& store, const QString& name, const QString& heading, const QStringList& lines);
/// A copy of a stored document under another name in another folder, made after that document is written.
void copyStored(const FileStore& from, const QString& name, const FileStore& to, const QString& copy);

/// While one lives, stored documents are written only at `write`, in the order that they were asked for. A number is
/// issued past those that the files of its folder hold, and the folder is listed for each: a folder that grew with
/// each number issued made the filling take time as the square of its documents. The numbers come out the same,
/// since every file named by one holds a number already issued.
class DocumentsLater {
public:
    DocumentsLater();
    /// What was not written is dropped, as after a failed filling.
    ~DocumentsLater();
    Q_DISABLE_COPY_MOVE(DocumentsLater)

    void write();

private:
    friend void storeDocument(const FileStore&, const QString&, const QString&, const QStringList&);
    friend void copyStored(const FileStore&, const QString&, const FileStore&, const QString&);
    /// Runs the step now, or at `write` while one lives.
    static void whenWritten(std::function<void()> step);

    std::vector<std::function<void()>> m_steps;
};

} // namespace tarvel::sample
