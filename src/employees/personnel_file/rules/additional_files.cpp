#include "employees/personnel_file/rules/additional_files.h"

#include "platform/file_store.h"

#include <QDir>
#include <QRegularExpression>

namespace tarvel::employees {

namespace {

/// "C:\…", "\\server\…", or an absolute path of this system; never one that climbs out of a folder.
bool isFullPath(const QString& text)
{
    static const QRegularExpression drive(R"(^[A-Za-z]:[\\/])");
    const bool full = drive.match(text).hasMatch() || text.startsWith(R"(\\)") || QDir::isAbsolutePath(text);
    const bool climbs = text.contains(QRegularExpression(R"((^|[\\/])\.\.([\\/]|$))"));
    return full && !climbs;
}

} // namespace

ItemFile itemFile(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith("file") && isBareName(trimmed))
        return ItemFile::Stored;
    if (isFullPath(trimmed))
        return ItemFile::Linked;
    return ItemFile::None;
}

QString itemFilePath(const QString& text, const QString& dataFolder)
{
    const QString trimmed = text.trimmed();
    switch (itemFile(trimmed)) {
    case ItemFile::Stored: return FileStore(dataFolder, Folder::dopsved).pathOf(trimmed);
    case ItemFile::Linked: return trimmed;
    case ItemFile::None: break;
    }
    return {};
}

} // namespace tarvel::employees
