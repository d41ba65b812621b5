#include "core/files.h"

#include <QFile>

#include <filesystem>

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

} // namespace tarvel
