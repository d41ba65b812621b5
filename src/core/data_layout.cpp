/*
 * Converts between `Folder` values and names on disk by their position in one array, and judges
 * file names by their text alone, without looking at the disk.
 */
#include "core/data_layout.h"

#include "core/error.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tarvel {
namespace {

// Stands in the order of `Folder`, since a value is the index of its name. The assertion below
// checks the length, not the order.
constexpr std::array folderNames{"shabl",   "mail",   "photos", "phvx",    "phis",        "phvn",  "prfile", "prfile1",
                                 "prfile2", "prilvx", "prilvn", "dover",   "kdoks",       "doks",  "dops",   "uchdok",
                                 "akts",    "fotsot", "fotdok", "dopsved", "instruction", "kbase", "sbase",  "oferta"};
static_assert(folderNames.size() == size_t(Folder::oferta) + 1);

} // namespace

QString folderName(Folder folder)
{
    return folderNames.at(size_t(folder));
}

Folder folderCalled(const QString& name)
{
    const auto found = std::ranges::find(folderNames, name);
    // An unknown name is an error in the calling code, unlike the Error of requireBareName, whose
    // text addresses the user.
    if (found == folderNames.end())
        throw std::logic_error("no data subfolder " + name.toStdString());
    return Folder(found - folderNames.begin());
}

QStringList dataSubfolders()
{
    return {folderNames.begin(), folderNames.end()};
}

bool isBareName(QStringView name)
{
    // A colon can name a drive, as in C:x, and a null character would end the name early in system
    // calls.
    const auto leadsElsewhere = [](QChar c) { return c == '/' || c == '\\' || c == ':' || c.isNull(); };
    return !name.isEmpty() && name != u"." && name != u".." && std::ranges::none_of(name, leadsElsewhere);
}

void requireBareName(const QString& name)
{
    if (!isBareName(name))
        throw Error("Недопустимое имя файла: «" + name + "». Имя указывается без папки и диска.");
}

bool isOfficeLock(QStringView name)
{
    return (name.startsWith(u".~lock.") && name.endsWith(u'#')) || name.startsWith(u"~$");
}

} // namespace tarvel
