#include "core/files.h"

#include "core/data_layout.h"
#include "core/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <filesystem>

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
    return std::ranges::none_of(QStringList{".", containerName} + dataSubfolders(), overlaps);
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
