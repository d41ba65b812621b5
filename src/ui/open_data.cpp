/*
 * Keeps the folders of the open data in one shared list and checks file names against it. An
 * OpenData adds its folder as it is made and takes it out as it ends. Two of the checks walk the
 * list at each call, so with no folder open a full path passes them; requireNameOrFullPath judges
 * the form of the name alone.
 */
#include "ui/open_data.h"

#include "core/data_layout.h"
#include "core/error.h"
#include "core/files.h"
#include "store/table.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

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
    // Takes out one entry only: a folder opened twice stays listed until both are gone.
    openFolders().removeOne(m_folder);
}

void requireApartFromOpenData(const QString& file)
{
    if (file.isEmpty())
        return; // a printer's, not a file
    for (const QString& folder : openFolders())
        requireApartFromTheData(folder, file, Chosen::file);
}

void requireTypedFileName(const AnyField& field, const Value& typed)
{
    const std::vector<const FileName*>& files = field.table().fileNames();
    if (isBlank(typed) || std::ranges::none_of(files, [&field](const FileName* named) { return named == &field; }))
        return;
    const QString name = fromValue<QString>(typed).trimmed();
    if (!isFullPath(name)) {
        // Other texts are the field's own to judge as it opens them, a web address among them.
        static const QRegularExpression climbing(R"((^|[\\/])\.\.?([\\/]|$))");
        // Dots count only as a whole step of the path: "a/../b.pdf" goes on to requireBareName,
        // "scan..1.pdf" does not.
        if (name.contains(climbing))
            requireBareName(name);
        return;
    }
    for (const QString& folder : openFolders()) {
        if (!isApartFromTheData(folder, name, Chosen::file))
            throw Error("Недопустимое имя файла: «" + name
                        + "». Файл лежит в папке данных: добавьте его кнопкой, и у записи будет своя копия.");
    }
}

void requireNameOrFullPath(const Value& typed)
{
    // Trimmed first, so spaces alone count as nothing.
    if (const QString name = fromValue<QString>(typed).trimmed(); !name.isEmpty() && !isFullPath(name))
        requireBareName(name);
}

} // namespace tarvel
