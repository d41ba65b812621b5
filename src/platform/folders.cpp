#include "platform/folders.h"

#include "core/error.h"
#include "core/system_errors.h"
#include "platform/file_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <filesystem>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace tarvel {
namespace {

namespace fs = std::filesystem;

fs::path native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

template <class Step>
void onDisk(const QString& doing, const QString& path, Step&& step)
{
    try {
        step();
    } catch (const fs::filesystem_error& error) {
        throw Error("Не удалось " + doing + ' ' + shownPath(path) + ": " + systemError(error.code().value()));
    }
}

bool exchange(const fs::path& one, const fs::path& other)
{
    return renameat2(AT_FDCWD, one.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE) == 0;
}

void replaceInTwoSteps(const fs::path& finished, const fs::path& target, const fs::path& aside)
{
    fs::remove_all(aside);
    fs::rename(target, aside);
    try {
        fs::rename(finished, target);
    } catch (const fs::filesystem_error&) {
        fs::rename(aside, target);
        throw;
    }
}

} // namespace

QString shownPath(const QString& path)
{
    return "«" + QDir::toNativeSeparators(path) + "»";
}

QStringList namesIn(const QString& folder)
{
    QStringList names;
    onDisk("прочитать папку", folder, [&] {
        if (!fs::exists(fs::symlink_status(native(folder))))
            return;
        for (const fs::directory_entry& entry : fs::directory_iterator(native(folder))) {
            names += QFile::decodeName(entry.path().filename().c_str());
            if (native(names.last()) != entry.path().filename())
                throw Error("Имя файла " + shownPath(folder + '/' + names.last()) + " не читается. Переименуйте его.");
        }
    });
    names.sort();
    return names;
}

void createFolder(const QString& path)
{
    onDisk("создать папку", path, [&] { fs::create_directories(native(path)); });
}

void removeFolder(const QString& path)
{
    onDisk("удалить папку", path, [&] { fs::remove_all(native(path)); });
}

void copyTree(const QString& source, const QString& target)
{
    const auto whole = fs::copy_options::recursive | fs::copy_options::copy_symlinks;
    onDisk("скопировать", source, [&] { fs::copy(native(source), native(target), whole); });
}

void moveOver(const QString& source, const QString& target)
{
    std::error_code refused;
    fs::rename(native(source), native(target), refused);
    if (refused) { // such as onto another disk
        copyWhole(source, target);
        QFile::remove(source);
    }
}

void flushFolder(const QString& path)
{
    // Some network file systems cannot do this, and have no need to.
    if (const int folder = open(native(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

namespace {

/// Whether the program that made the lock is gone: it ran on this computer and has ended, or it was killed before it
/// named itself in the lock (a living one does so at once).
bool ownerIsGone(const QLockFile& lock)
{
    qint64 owner = 0;
    QString host, program;
    for (int look = 0; look < 2; ++look) {
        if (lock.getLockInfo(&owner, &host, &program))
            return host == QSysInfo::machineHostName() && kill(pid_t(owner), 0) == -1 && errno == ESRCH;
        if (look == 0)
            QThread::msleep(50);
    }
    return true;
}

/// A lock that a program killed on this computer left, as it made the lock or as it cleared an older one. Qt passes
/// over the first kind for an hour, and over the second for good while the clearing's own lock lies half made.
bool takeLeftByAKilledProgram(QLockFile& lock, const QString& path)
{
    if (!ownerIsGone(lock))
        return false;
    QFile::remove(path + ".rmlock");
    return lock.removeStaleLockFile() && lock.tryLock();
}

/// Clearing a lock takes a lock of its own, and clearing that one another: a program killed meanwhile leaves them.
/// Once the lock is ours nobody else is clearing it.
void removeClearingLocks(const QString& path)
{
    constexpr int deepest = 3;
    QString clearing = path;
    for (int depth = 0; depth < deepest; ++depth)
        QFile::remove(clearing += ".rmlock");
}

} // namespace

bool takeLock(QLockFile& lock)
{
    // For a computer that was switched off. The lock of a program that died on this one is stale at once.
    lock.setStaleLockTime(std::chrono::hours(1));
    if (!lock.tryLock()
        && !(lock.error() == QLockFile::LockFailedError && takeLeftByAKilledProgram(lock, lock.fileName())))
        return false;
    removeClearingLocks(lock.fileName());
    return true;
}

DraftFolder::DraftFolder(const QString& path) : m_dir(path), m_lock(path + ".lock")
{
    if (!takeLock(m_lock)) {
        const QString parent = shownPath(QFileInfo(path).path());
        throw Error(m_lock.error() == QLockFile::LockFailedError
                        ? "В папку " + parent + " сейчас пишет другое рабочее место."
                        : "Не удалось записать в папку " + parent + ": нет прав или свободного места.");
    }
    removeFolder(path);
    createFolder(path);
}

DraftFolder::~DraftFolder()
{
    tolerate([this] { removeFolder(m_dir.path()); });
}

void replaceFolder(const QString& finished, const QString& target, const QString& aside)
{
    onDisk("заменить папку", target, [&] {
        if (!fs::exists(native(target)))
            fs::rename(native(finished), native(target));
        else if (!exchange(native(finished), native(target)))
            replaceInTwoSteps(native(finished), native(target), native(aside));
    });
    flushFolder(QFileInfo(target).path());
    tolerate([&] { removeFolder(finished); });
    tolerate([&] { removeFolder(aside); });
}

} // namespace tarvel
