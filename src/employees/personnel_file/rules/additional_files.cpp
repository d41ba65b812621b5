/*
 * Sorts an item's text into stored, linked or no file, and makes the path from that answer.
 */
#include "employees/personnel_file/rules/additional_files.h"

#include "core/files.h"
#include "platform/file_store.h"

#include <QDir>

namespace tarvel::employees {

ItemFile itemFile(const QString& text)
{
    const QString trimmed = text.trimmed();
    // The prefix is compared with case: "file7.doc" meets it, while "File7.doc" does not and goes
    // on to the full-path test.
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
