#include "core/files.h"

#include <QFile>

#include <algorithm>
#include <array>

#include <sys/vfs.h>

namespace tarvel {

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

} // namespace tarvel
