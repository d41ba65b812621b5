/*
 * Decides what may lie at the top of the data folder and gives out paths there. entryOf sorts a
 * name by its text into a `RootEntry`, and methods that move or remove by a given name pass it
 * through requirePathOf, which throws before anything is touched. A new container or key is
 * written under a draft name and then published without replacing a file that is already there.
 * Restored files, by contrast, are moved over what they find.
 */
#include "core/data_root.h"

#include "core/error.h"
#include "core/system_errors.h"
#include "core/text.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUuid>

#include <filesystem>

namespace tarvel {
namespace {

namespace fs = std::filesystem;

const QString cameraPictureName = "foto1.jpg";
const QString cameraMarkerName = "oledb.sys";
const QString stagingName = "restoring.part";
const QString safetyStem = "before-restore-";
const QStringList pictureExtensions{"jpg", "jpeg", "bmp", "gif", "giff", "tif", "tiff", "pdf"};

// A dot and 32 lowercase hexadecimal digits, the form that `draftOfCopy` in entryOf recognises;
// the two have to change together.
QString uniqueSuffix()
{
    return u'.' + QUuid::createUuid().toString(QUuid::Id128);
}

/// A link never replaces a file, while QFile::rename copies over one that appears at the wrong moment. Renaming
/// serves only where there are no links.
bool publishUnlessTaken(const QString& draft, const QString& path)
{
    std::error_code noLink;
    fs::create_hard_link(QFile(draft).filesystemFileName(), QFile(path).filesystemFileName(), noLink);
    // A failed link with a file at the path means that another one came first: it is kept and the
    // draft dropped.
    if (noLink && !QFile::exists(path))
        QFile::rename(draft, path);
    // After a link this takes away only the second name; the content stays under `path`.
    QFile::remove(draft);
    // True says that some file stands at the path, not that it is this draft.
    return QFile::exists(path);
}

fs::path native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString shown(const QString& path)
{
    return "«" + QDir::toNativeSeparators(path) + "»";
}

Error failed(const QString& doing, const QString& path, const std::error_code& code)
{
    return Error("Не удалось " + doing + ' ' + shown(path) + ": " + systemError(code.value()));
}

/// In one step where both lie on one disk; elsewhere copied whole under a name of its own first, so that the target
/// is never half written.
void moveOver(const QString& source, const QString& target)
{
    std::error_code refused;
    fs::rename(native(source), native(target), refused);
    if (!refused)
        return;
    // A missing source also makes the rename fail, so it is told apart before any copying.
    if (!QFileInfo(source).isFile())
        throw Error("Файл " + shown(source) + " не найден.");
    // The draft lies beside the target, so the rename that follows stays within one folder.
    const QString draft = target + uniqueSuffix();
    std::error_code failure;
    fs::copy_file(native(source), native(draft), fs::copy_options::overwrite_existing, failure);
    if (!failure)
        fs::rename(native(draft), native(target), failure);
    // Covers a failed copy and a failed rename alike; an earlier target is left as it was.
    if (failure) {
        QFile::remove(draft);
        throw failed("записать файл", target, failure);
    }
    // Comes last, so that a failure above leaves the source in place.
    QFile::remove(source);
}

Error cannotCreate(const QString& container)
{
    return Error("Не удалось создать файл базы данных. Проверьте право записи в папку.\n\nФайл: "
                 + QDir::toNativeSeparators(container));
}

Error refused(const QString& folder, const QString& name)
{
    return Error("В папку данных " + shown(folder) + " файл «" + name + "» не записывается.");
}

} // namespace

// The path is made absolute at once, so a later change of the working directory does not move the
// root.
DataRoot::DataRoot(const QString& folder, const QString& container)
    : m_path(QFileInfo(folder).absoluteFilePath()), m_container(container)
{}

DataRoot DataRoot::beside(const QString& containerPath)
{
    const QFileInfo container(containerPath);
    return DataRoot(container.absolutePath(), container.fileName());
}

// The order of the tests matters: exact names come before the broad rule on extensions, or
// foto1.jpg would count as an ordinary picture. The names of data subfolders and unrecognised
// names give nothing.
std::optional<RootEntry> DataRoot::entryOf(const QString& name) const
{
    using enum RootEntry;
    // SQLite may put its own files beside a draft, so these endings count as the draft too.
    static const QRegularExpression draftOfCopy(R"(^\.[0-9a-f]{32}(?:-journal|-wal|-shm)?$)");
    // Matches what unusedSafetyFolder appends: the day and time, then perhaps -2, -3 and so on.
    static const QRegularExpression safety(R"(^\d{4}-\d\d-\d\d-\d{4}(?:-\d+)?$)");
    static const QRegularExpression lockOf(R"(^\.lock(?:\.rmlock)*$)"); // a QLockFile's, and its clearing's
    if (!isBareName(name) || dataSubfolders().contains(name))
        return std::nullopt;
    if (name == m_container)
        return container;
    // A tail that fits none of these is not refused here but goes on to the later tests: the
    // container's name followed by .jpg is a picture.
    if (name.startsWith(m_container)) {
        const QString rest = name.sliced(m_container.size());
        if (rest == u"-writer")
            return writerNote;
        if (rest == u"-journal" || rest == u"-wal" || rest == u"-shm")
            return sqliteFiles;
        if (draftOfCopy.match(rest).hasMatch())
            return containerDraft;
    }
    if (name == keyFileName)
        return key;
    if (name.startsWith(keyFileName + u'.'))
        return keyDraft;
    if (name == cameraPictureName)
        return cameraPicture;
    if (name == cameraMarkerName)
        return cameraMarker;
    if (name.startsWith(cameraPictureName) && lockOf.match(name.sliced(cameraPictureName.size())).hasMatch())
        return cameraClaim;
    if (name == stagingName
        || (name.startsWith(stagingName) && lockOf.match(name.sliced(stagingName.size())).hasMatch()))
        return staging;
    if (name.startsWith(safetyStem) && safety.match(name.sliced(safetyStem.size())).hasMatch())
        return safetyFolder;
    if (pictureExtensions.contains(QFileInfo(name).suffix(), Qt::CaseInsensitive))
        return picture;
    return std::nullopt;
}

// An empty optional equals none of these, so an unrecognised name is not carried. Nor are drafts,
// locks and the container.
bool DataRoot::isCarried(const QString& name) const
{
    const std::optional<RootEntry> entry = entryOf(name);
    return entry == RootEntry::key || entry == RootEntry::cameraPicture || entry == RootEntry::picture;
}

// Refuses both a name that entryOf does not know and one of a kind that the caller did not list.
QString DataRoot::requirePathOf(const QString& name, std::initializer_list<RootEntry> entries) const
{
    const std::optional<RootEntry> entry = entryOf(name);
    if (!entry || std::ranges::find(entries, *entry) == entries.end())
        throw refused(m_path, name);
    return pathOf(name);
}

QString DataRoot::containerPath() const
{
    return pathOf(m_container);
}

QString DataRoot::newContainerDraft() const
{
    const QString draft = containerPath() + uniqueSuffix();
    // Not left to SQLite, which denies writing to the other users of a shared folder whatever the umask says.
    if (!QFile(draft).open(QIODevice::NewOnly))
        throw cannotCreate(containerPath());
    // The file exists by now, empty and closed, because the temporary QFile ended with the
    // condition above.
    return draft;
}

void DataRoot::publishContainer(const QString& draft) const
{
    // Only the file name of `draft` counts; the path is rebuilt in this folder. A container that
    // is already there stays and is no failure.
    if (!publishUnlessTaken(requirePathOf(QFileInfo(draft).fileName(), {RootEntry::containerDraft}), containerPath()))
        throw cannotCreate(containerPath());
}

void DataRoot::removeContainerDraft(const QString& draft) const
{
    QFile::remove(requirePathOf(QFileInfo(draft).fileName(), {RootEntry::containerDraft}));
}

QString DataRoot::notePath() const
{
    return containerPath() + "-writer";
}

// Failure is returned, not thrown. A text written only in part counts as failure and leaves no
// note.
bool DataRoot::writeNote(QByteArrayView text) const
{
    QFile note(notePath());
    // Opening for writing cuts the file short first; writing over it in place instead made a later commit of the
    // container wait for it now and then.
    const bool written = note.open(QIODevice::WriteOnly) && note.write(text.data(), text.size()) == text.size();
    note.close();
    if (!written)
        QFile::remove(note.fileName()); // naming an earlier writer would mislead
    return written;
}

void DataRoot::removeNote() const
{
    QFile::remove(notePath());
}

QString DataRoot::keyPath() const
{
    return pathOf(keyFileName);
}

void DataRoot::publishKey(const QByteArray& key) const
{
    // On commit QSaveFile replaces a file of its target name, so it is given a draft name, and the
    // key's own name is taken only if free. The key found there afterwards may thus be one that
    // was published earlier.
    QSaveFile draft(keyPath() + uniqueSuffix());
    if (!draft.open(QIODevice::WriteOnly) || draft.write(key) != key.size() || !draft.flush() || !draft.commit())
        throw Error(QString("Не удалось создать файл ключа «%1»: %2").arg(keyPath(), draft.errorString()));
    publishUnlessTaken(draft.fileName(), keyPath());
}

QString DataRoot::cameraPicture() const
{
    return pathOf(cameraPictureName);
}

QString DataRoot::cameraMarker() const
{
    return pathOf(cameraMarkerName);
}

QString DataRoot::cameraClaim() const
{
    // The ending has to fit `lockOf`, or entryOf would no longer know the file as the claim.
    return pathOf(cameraPictureName + ".lock");
}

void DataRoot::clearCamera() const
{
    // The marker goes first, so that between the two steps it does not announce a picture already
    // removed.
    QFile::remove(cameraMarker());
    QFile::remove(cameraPicture());
}

QString DataRoot::stagingPath() const
{
    return pathOf(stagingName);
}

// Finds a free name without creating the folder. Within one minute the first name has no number,
// the next ends in -2 and the one after in -3, provided that the earlier folders exist.
QString DataRoot::unusedSafetyFolder(const QDateTime& now) const
{
    const QString stem = safetyStem + now.toString("yyyy-MM-dd-HHmm");
    QString name = stem;
    for (int count = 2; QFileInfo::exists(pathOf(name)); ++count)
        name = stem + u'-' + digits(count);
    return pathOf(name);
}

void DataRoot::removeSafetyFolder(const QString& path) const
{
    const QFileInfo folder(path);
    // The parent has to be the data folder itself: a well-formed name alone would also fit a
    // folder elsewhere.
    if (QFileInfo(folder.absolutePath()) != QFileInfo(m_path))
        throw refused(m_path, path);
    const QString safety = requirePathOf(folder.fileName(), {RootEntry::safetyFolder});
    std::error_code failure;
    // Removes the folder with its contents. One that is already gone is no failure.
    fs::remove_all(native(safety), failure);
    if (failure)
        throw failed("удалить папку", safety, failure);
}

void DataRoot::moveInRestored(const QString& sourcePath, const QString& name) const
{
    // The name is checked before the move begins, so a refused one leaves the source untouched.
    // The container is not accepted here.
    moveOver(sourcePath, requirePathOf(name, {RootEntry::key, RootEntry::cameraPicture, RootEntry::picture}));
}

} // namespace tarvel
