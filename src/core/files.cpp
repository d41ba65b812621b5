#include "core/files.h"

#include "core/data_layout.h"
#include "core/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <filesystem>

#include <sys/stat.h>
#include <sys/vfs.h>

namespace tarvel {
namespace {

namespace fs = std::filesystem;

fs::path native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString shown(const QString& path)
{
    return "«" + QDir::toNativeSeparators(path) + "»";
}

/// Whether `place` is a file that is also one of the data folder's by another name, a hard link, which a write to
/// it would change. Only a file of more than one name is looked for, so the tree is walked only then.
bool isAFileOfTheData(const QString& dataFolder, const QString& place)
{
    struct stat chosen{};
    if (::stat(QFile::encodeName(place).constData(), &chosen) != 0 || !S_ISREG(chosen.st_mode) || chosen.st_nlink < 2)
        return false;
    std::error_code unreadable;
    for (fs::recursive_directory_iterator entry(native(dataFolder), unreadable), end; entry != end;
         entry.increment(unreadable)) {
        struct stat stored{};
        if (::lstat(entry->path().c_str(), &stored) == 0 && stored.st_ino == chosen.st_ino
            && stored.st_dev == chosen.st_dev)
            return true;
    }
    return false;
}

} // namespace

bool liesOnShare(const QString& path)
{
    constexpr std::array shares{
        0x6969L, // NFS
        0x517bL, // SMB
        0xff534d42L, // CIFS
        0xfe534d42L, // SMB2 and later
    };
    struct statfs system{};
    return statfs(QFile::encodeName(path).constData(), &system) == 0
           && std::ranges::find(shares, long(system.f_type)) != shares.end();
}

bool isFullPath(const QString& text)
{
    static const QRegularExpression drive(R"(^[A-Za-z]:[\\/])");
    static const QRegularExpression climbing(R"((^|[\\/])\.\.([\\/]|$))");
    const bool full = drive.match(text).hasMatch() || text.startsWith(R"(\\)") || QDir::isAbsolutePath(text);
    return full && !text.contains(climbing);
}

bool isWithin(const QString& path, const QString& folder)
{
    std::error_code notThere;
    fs::path place = fs::weakly_canonical(native(QFileInfo(path).absoluteFilePath()), notThere);
    while (!fs::equivalent(place, native(folder), notThere)) {
        if (!place.has_relative_path())
            return false;
        place = place.parent_path();
    }
    return true;
}

bool isApartFromTheData(const QString& dataFolder, const QString& place, Chosen chosen)
{
    const QDir data(dataFolder);
    // A file holds no folder; a folder that holds the data would take a copy of the copy into it.
    const auto overlaps = [&](const QString& part) {
        return isWithin(place, data.filePath(part))
               || (chosen == Chosen::folder && isWithin(data.filePath(part), place));
    };
    return std::ranges::none_of(QStringList{".", containerName} + dataSubfolders(), overlaps)
           && !(chosen == Chosen::file && isAFileOfTheData(dataFolder, place));
}

void requireApartFromTheData(const QString& dataFolder, const QString& place, Chosen chosen)
{
    if (isApartFromTheData(dataFolder, place, chosen))
        return;
    if (chosen == Chosen::file)
        throw Error("Файл " + shown(place) + " лежит в папке данных.\n\nВыберите другую папку.");
    throw Error("Папка копии " + shown(place) + " совпадает с папкой данных, содержит её или лежит в ней."
                + "\n\nВыберите другую папку.");
}

} // namespace tarvel
