#include "ui/open_data.h"

#include "core/files.h"

#include <QStringList>

namespace tarvel {
namespace {

/// More than one where a test plays two workstations.
QStringList& openFolders()
{
    static QStringList folders;
    return folders;
}

} // namespace

OpenData::OpenData(const QString& folder) : m_folder(folder)
{
    openFolders().append(m_folder);
}

OpenData::~OpenData()
{
    openFolders().removeOne(m_folder);
}

void requireApartFromOpenData(const QString& file)
{
    if (file.isEmpty())
        return; // a printer's, not a file
    for (const QString& folder : openFolders())
        requireApartFromTheData(folder, file, Chosen::file);
}

} // namespace tarvel
