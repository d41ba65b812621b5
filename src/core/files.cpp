#include "core/files.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <filesystem>

#include <sys/vfs.h>

namespace tarvel {

bool publishUnlessTaken(const QString& draft, const QString& path)
{
    // A link never replaces a file, while QFile::rename copies over one that appears at the wrong moment.
    // Renaming serves only where there are no links.
    std::error_code noLink;
    std::filesystem::create_hard_link(QFile(draft).filesystemFileName(), QFile(path).filesystemFileName(), noLink);
    if (noLink && !QFile::exists(path))
        QFile::rename(draft, path);
    QFile::remove(draft);
    return QFile::exists(path);
}

bool liesOnShare(const QString& path)
{
    constexpr std::array shares{
        0x6969L, // NFS
        0x517bL, // SMB
        0xff534d42L, // CIFS
        0xfe534d42L, // SMB2 and later
    };
    struct statfs system {};
    return statfs(QFile::encodeName(path).constData(), &system) == 0
           && std::ranges::find(shares, long(system.f_type)) != shares.end();
}

} // namespace tarvel
