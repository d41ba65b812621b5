/*
 * Decides which files belong to a copy of the data, and records their SHA-256 checksums so that
 * the copy can be checked later. An Inventory is made by take(), written by save(), read back by
 * load() and compared with a folder by check(). Both take() and check() list files through
 * storedFiles() and add the container themselves, so they agree on what counts. isSuperseded()
 * separately tells which kinds of earlier files are not to be carried over.
 */
#include "app/backup_contents.h"

#include "app/data_folder.h"
#include "core/data_root.h"
#include "core/error.h"
#include "platform/folders.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace tarvel::app {

namespace {

// Kinds of files, by extension.
const QString images = "jpg jpeg bmp gif giff tif tiff ";
// The blank at the end is needed because the lists are joined with +. Without it, scans + archives
// would run "pdf" and "rar" together into one extension.
const QString scans = images + "pdf ";
const QString papers = "jpg jpeg bmp gif tif tiff pdf rtf doc docx dot xls xlsx ";
const QString archives = "rar zip ";
const QString tables = "dbf fpt cdx ";

bool isOfKind(const QString& file, const QString& kinds)
{
    // Whole extensions are compared, so "doc" does not match "docx", while "PDF" matches "pdf".
    // Skipping empty parts matters for a file without an extension, whose empty suffix would
    // otherwise match the blank at the end of a list.
    return kinds.split(u' ', Qt::SkipEmptyParts).contains(QFileInfo(file).suffix(), Qt::CaseInsensitive);
}

QString supersededKinds(Folder folder)
{
    using enum Folder;
    // A folder not named here falls to the default list, so a new enumerator gets papers and
    // archives unless it is given a case.
    switch (folder) {
    case mail: return scans + archives + tables + "doc xls dot docx xlsx dotx xml psd mdb htm html tmp";
    case shabl: return "doc docx dot dotx";
    case doks: return archives + "pdf jpg bmp gif giff tif tiff doc docx xls xlsx";
    case fotsot:
    case dopsved:
    case dover:
    case fotdok:
    case uchdok: return papers;
    case akts:
    case dops: return papers + "dotx";
    case photos:
    case phvx:
    case phis:
    case phvn: return scans;
    case kbase:
    case sbase:
    case oferta: return tables;
    default: return papers + archives;
    }
}

QString checksumOf(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The file is hashed as a stream and not loaded whole. A read that fails midway also throws,
    // so the checksum of a partly read file is not returned.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        throw Error("Не удалось прочитать файл " + shownPath(path) + ": " + file.errorString());
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

QStringList storedFiles(const QDir& folder)
{
    QStringList files;
    // At the top level only the names that DataRoot carries are taken, whereas a subfolder gives
    // all its files except office locks. The names are relative to the folder, so the same name
    // finds a file in the data and in its copy.
    const DataRoot root(folder.path());
    for (const QString& name : namesIn(folder.path())) {
        if (root.isCarried(name))
            files += name;
    }
    for (const QString& subfolder : dataSubfolders()) {
        for (const QString& name : namesIn(folder.filePath(subfolder)))
            if (!isOfficeLock(name))
                files += subfolder + u'/' + name;
    }
    // The listings above are not filtered by type, so folders are dropped here; hashing one would
    // fail.
    files.removeIf([&](const QString& file) { return QFileInfo(folder.filePath(file)).isDir(); });
    return files;
}

bool isSuperseded(const QString& file)
{
    // The index is cast to Folder, so dataSubfolders() must keep the order of the enumerators. A
    // bare file name has the path ".", which is not found, and goes on to the top-level rule. In
    // the mail folder a .pdf is superseded, while a .txt is not.
    const qsizetype subfolder = dataSubfolders().indexOf(QFileInfo(file).path());
    if (subfolder >= 0)
        return isOfKind(file, supersededKinds(Folder(subfolder)));
    // A journal left beside the earlier container would be played back into the new one.
    return file == keyFileName || file.startsWith(containerName) || isOfKind(file, images + tables + "dbc dct dcx");
}

Inventory Inventory::take(const QDir& folder, const QDateTime& made, const Progress& progress)
{
    Inventory inventory{.made = made};
    // The container is added by hand, and check() must do the same, or it would report the
    // container as absent.
    const QStringList files = storedFiles(folder) << containerName;
    for (int done = 0; const QString& file : files) {
        progress("Опись: " + file, done++, int(files.size()));
        inventory.checksums[file] = checksumOf(folder.filePath(file));
    }
    return inventory;
}

Inventory Inventory::load(const QDir& folder)
{
    QFile file(folder.filePath(fileName));
    // A file that cannot be opened and one that is not JSON both end as an empty document. The
    // test for the container below then catches them, since take() puts the container into each
    // inventory.
    const QJsonDocument json = QJsonDocument::fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    Inventory inventory{.made = QDateTime::fromString(json["made"].toString(), Qt::ISODate)};
    const QJsonObject listed = json["sha256"].toObject();
    for (const QString& name : listed.keys())
        inventory.checksums[name] = listed[name].toString();
    if (!inventory.checksums.contains(containerName))
        throw Error("Опись копии " + shownPath(file.fileName()) + " отсутствует или повреждена.");
    return inventory;
}

void Inventory::save(const QDir& folder) const
{
    QJsonObject listed;
    for (const auto& [file, checksum] : checksums.asKeyValueRange())
        listed[file] = checksum;
    // This date format drops fractions of a second, so a loaded time can be slightly earlier than
    // the one taken.
    const QJsonObject json{{"made", made.toString(Qt::ISODate)}, {"sha256", listed}};
    writeWhole(folder.filePath(fileName), QJsonDocument(json).toJson());
}

// Throws at the first listed file that is absent or differs, and returns quietly otherwise. Files
// that are present but not listed are ignored, which lets a backup hold other files of the user.
void Inventory::check(const QDir& folder, const Progress& progress) const
{
    // Only what is found in the folder counts as there, so a listed name cannot lead out of it.
    const QStringList found = storedFiles(folder) << containerName;
    const QSet<QString> present(found.begin(), found.end());
    for (int done = 0; const auto& [file, checksum] : checksums.asKeyValueRange()) {
        progress("Проверка: " + file, done++, int(checksums.size()));
        if (!present.contains(file))
            throw Error("В копии нет файла " + shownPath(file) + ".");
        if (checksumOf(folder.filePath(file)) != checksum)
            throw Error("Файл " + shownPath(file) + " в копии повреждён или изменён.");
    }
}

} // namespace tarvel::app
