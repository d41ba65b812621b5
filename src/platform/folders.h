#pragma once

#include "core/files.h"

#include <QDir>
#include <QLockFile>

// Work on whole folders. Unlike QDir's, these report what they cannot do, with an Error.

namespace tarvel {

/// A path as messages show it.
QString shownPath(const QString& path);

/// The names of everything directly in a folder, hidden files included. A folder that is not there is empty;
/// one that cannot be read, or a link to one that is away, is a failure.
QStringList namesIn(const QString& folder);

/// With the folders above it. One that is there already is no failure.
void createFolder(const QString& path);
/// With all that it holds. Links are removed, not followed.
void removeFolder(const QString& path);
/// Copies a file, a link, or a folder with all that it holds.
void copyTree(const QString& source, const QString& target);
/// Moves a file, replacing the target in one step.
void moveOver(const QString& source, const QString& target);

/// Makes the names in a folder last through a power cut.
void flushFolder(const QString& path);

/// Makes the lock this program's, unless another program holds it: one killed on this computer, or gone from one that
/// was switched off an hour since, holds it no longer. Where it is false, the lock's error tells why.
bool takeLock(QLockFile& lock);

/// A folder to prepare something in, for one program at a time. It starts empty, whatever a program that was killed
/// has left in it, and is removed at the end.
class DraftFolder {
public:
    explicit DraftFolder(const QString& path);
    ~DraftFolder();
    Q_DISABLE_COPY_MOVE(DraftFolder)

    const QDir& dir() const { return m_dir; }

private:
    QDir m_dir;
    QLockFile m_lock;
};

/// Puts a finished folder in the place of `target`, and only then removes what was there. That is one step where the
/// file system can exchange folders; elsewhere the old one stands for an instant under the name `aside`.
void replaceFolder(const QString& finished, const QString& target, const QString& aside);

} // namespace tarvel
