#include "workstation/stored_files.h"

#include "core/error.h"
#include "core/text.h"
#include "store/store.h"

#include <QFileInfo>
#include <QSet>

namespace tarvel {
namespace {

/// Names are compared as the workstations' file systems compare them: blind to letter case. Each is looked at where
/// it stands, with nothing made of it, since a folder's rows name tens of thousands.
bool sameName(QStringView name, QStringView other)
{
    return name.trimmed().compare(other.trimmed(), Qt::CaseInsensitive) == 0;
}

/// A name as a set of them holds it, for looking up as `sameName` compares.
QString foldedName(const QString& name)
{
    return name.trimmed().toCaseFolded();
}

/// The number that follows `stem` in a name, up to the dot before its extension.
std::optional<qint64> numberAfter(QStringView name, QStringView stem)
{
    name = name.trimmed();
    if (!name.startsWith(stem, Qt::CaseInsensitive))
        return std::nullopt;
    const QStringView rest = name.sliced(stem.size());
    const qsizetype dot = rest.indexOf(u'.');
    const QStringView number = rest.first(std::max<qsizetype>(dot, 0));
    if (number.isEmpty() || !std::ranges::all_of(number, [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool fits = false;
    const qint64 value = number.toLongLong(&fits);
    return fits ? std::optional(value) : std::nullopt;
}

/// What a stem without a number goes on with where its own name is held.
QString stemGoingOn(const QString& stem)
{
    return stem + u'_';
}

QString extensionOf(const QString& name)
{
    return name.section(u'.', 1);
}

} // namespace

Content Content::copyOf(const QString& sourcePath)
{
    Content content;
    content.m_sourcePath = sourcePath;
    content.m_extension = storedExtension(sourcePath);
    return content;
}

Content Content::of(const QByteArray& bytes, const QString& extension)
{
    Content content;
    content.m_bytes = bytes;
    content.m_extension = extension;
    return content;
}

/// Every name that the folder holds, with the holder's own apart.
class StoredFiles::Names {
public:
    Numbers::FolderNames held;
    QString own; // the name that the holder's row holds

    bool isNamedElsewhere(const QString& name) const
    {
        const qsizetype naming =
            std::ranges::count_if(held.named, [&](const QString& named) { return sameName(named, name); });
        return naming - (!own.isEmpty() && sameName(own, name) ? 1 : 0) > 0;
    }
    bool holds(const QString& name) const
    {
        const auto same = [&](const QString& each) { return sameName(each, name); };
        return std::ranges::any_of(held.files, same) || std::ranges::any_of(held.named, same);
    }
    std::optional<qint64> highestAfter(const QString& stem) const
    {
        std::optional<qint64> highest;
        for (const QStringList* names : {&held.files, &held.named}) {
            for (const QString& name : *names) {
                if (const std::optional<qint64> number = numberAfter(name, stem);
                    number && (!highest || *number > *highest))
                    highest = number;
            }
        }
        return highest;
    }
};

StoredFiles::StoredFiles(const Store& db, const QDir& dataFolder, Folder folder)
    : m_db(db), m_files(dataFolder.absolutePath(), folder)
{}

QString StoredFiles::put(const Holder& holder, const Stem& stem, const Content& content,
                         const std::function<void(const QString&)>& nameIt) const
{
    requireOwnField(holder);
    if (holder.field.naming() != FileName::Naming::ByCounter && !stem.from)
        throw std::logic_error(holder.field.name().toStdString() + " makes its names unique by a number");
    for (int tries = 1;; ++tries) {
        const Names held = namesHeld(holder);
        const QString name = chosenName(held, stem, content.extension());
        const bool replacing = !held.own.isEmpty() && name == held.own;
        try {
            write(name, content, replacing ? FileStore::Arrival::Replacing : FileStore::Arrival::New);
        } catch (const Error&) {
            // Another workstation's file may have taken the name meanwhile: the next name is then free.
            if (replacing || tries == 3 || !m_files.has(name))
                throw;
            continue;
        }
        try {
            nameIt(name);
        } catch (...) {
            if (!replacing)
                tolerate([&] { m_files.remove(name); });
            throw;
        }
        return name;
    }
}

void StoredFiles::putAs(const Holder& holder, const QString& name, const Content& content) const
{
    requireOwnField(holder);
    requireBareName(name);
    if (namesHeld(holder).isNamedElsewhere(name))
        throw Error("Файл «" + name + "» в папке " + QDir::toNativeSeparators(m_files.path())
                    + " уже назван другой записью: новый файл не записан, чтобы не заменить чужой.");
    write(name, content, FileStore::Arrival::New);
}

void StoredFiles::letGo(const Holder& holder, const QString& name) const
{
    requireOwnField(holder);
    const QString bare = name.trimmed();
    if (!isBareName(bare))
        return;
    m_db.refuseAsARowWould();
    if (!namesHeld(holder).isNamedElsewhere(bare))
        m_files.remove(bare);
}

void StoredFiles::letGoOfRemoved(const QStringList& names) const
{
    QSet<QString> unnamed; // folded, as names are compared
    for (const QString& name : names) {
        if (const QString bare = name.trimmed(); isBareName(bare))
            unnamed += bare.toCaseFolded();
    }
    if (unnamed.isEmpty())
        return;
    const Numbers::FolderNames held = m_db.numbers().namesOf(folderName(m_files.folder()));
    for (const QString& named : held.named) {
        if (unnamed.remove(named.trimmed().toCaseFolded()) && unnamed.isEmpty())
            return;
    }
    // A file in other letters is the same file to the workstations.
    for (const QString& file : held.files) {
        if (unnamed.contains(file.toCaseFolded()))
            m_files.remove(file);
    }
}

QStringList StoredFiles::takeRestored(const QDir& restored, const QDir& kept) const
{
    QStringList found = restored.entryList(QDir::Files | QDir::Hidden | QDir::System);
    found.removeIf(isOfficeLock); // an earlier copy's may be there
    const QStringList taken = found;
    for (const QString& name : taken)
        m_files.moveIn(restored.filePath(name), name);

    // A file that a restored row names stays where the restored folder lacks it; any other would pass for a new one's.
    const Numbers::FolderNames held = m_db.numbers().namesOf(folderName(m_files.folder()));
    QSet<QString> staying;
    for (const QStringList* names : {&taken, &held.named})
        for (const QString& name : *names)
            staying.insert(foldedName(name));
    QSet<QString> present;
    for (const QString& name : held.files) {
        if (!staying.contains(foldedName(name)) && !isOfficeLock(name) && kept.exists(name))
            m_files.remove(name);
        else
            present.insert(foldedName(name));
    }
    QStringList missing;
    for (const QString& name : held.named) {
        if (isBareName(name.trimmed()) && !present.contains(foldedName(name))) {
            missing += name.trimmed();
            present.insert(foldedName(name)); // named once
        }
    }
    return missing;
}

bool StoredFiles::isOfStem(const QString& name, const Stem& stem)
{
    if (stem.from)
        return numberAfter(name, stem.text).has_value();
    const QStringView whole = QStringView(name).trimmed();
    return (whole.startsWith(stem.text + u'.', Qt::CaseInsensitive) && whole.size() > stem.text.size() + 1)
           || numberAfter(whole, stemGoingOn(stem.text)).has_value();
}

TemplateDoor StoredFiles::templateDoor() const
{
    if (m_files.folder() != Folder::shabl)
        throw std::logic_error("only the templates' folder stores documents under fixed names");
    return {QFileInfo(m_files.path()).absolutePath(), m_db.numbers().namesOf(folderName(Folder::shabl)).named};
}

StoredFiles::Names StoredFiles::namesHeld(const Holder& holder) const
{
    Names names{.held = m_db.numbers().namesOf(holder.field.folder())};
    if (holder.id)
        names.own = m_db.first(from(holder.field.table()).withDeleted().withId(holder.id)).text(holder.field).trimmed();
    return names;
}

QString StoredFiles::chosenName(const Names& held, const Stem& stem, const QString& extension) const
{
    // The holder's own file, which no other row names, is replaced under its name.
    if (!held.own.isEmpty() && isOfStem(held.own, stem) && sameName(extensionOf(held.own), extension)
        && !held.isNamedElsewhere(held.own))
        return held.own;
    if (!stem.from) {
        const QString plain = stem.text + u'.' + extension;
        if (!held.holds(plain))
            return plain;
    }
    const QString numbered = stem.from ? stem.text : stemGoingOn(stem.text);
    const qint64 least = std::max<qint64>(stem.from.value_or(1), 1);
    const std::optional<qint64> highest = held.highestAfter(numbered);
    if (highest == std::numeric_limits<qint64>::max())
        throw Error("Файл не записан: номера имён «" + numbered + "…» исчерпаны.");
    return numbered + digits(highest && *highest >= least ? *highest + 1 : least) + u'.' + extension;
}

void StoredFiles::requireOwnField(const Holder& holder) const
{
    if (folderName(m_files.folder()) != holder.field.folder())
        throw std::logic_error(holder.field.name().toStdString() + " names files of another folder");
}

void StoredFiles::write(const QString& name, const Content& content, FileStore::Arrival arrival) const
{
    // After another workstation's restore the row would be refused, and the file written over may be a restored one.
    m_db.refuseAsARowWould();
    if (content.m_sourcePath.isEmpty())
        m_files.write(name, content.m_bytes, arrival);
    else
        m_files.copyIn(content.m_sourcePath, name, arrival);
}

} // namespace tarvel
