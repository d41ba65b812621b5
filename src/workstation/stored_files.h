#pragma once

#include "platform/file_store.h"
#include "platform/template_door.h"
#include "store/table.h"

#include <QDir>

#include <functional>
#include <optional>

namespace tarvel {

class Store;

/// How a new file of a row is named: its stem, and where the stem alone does not set the rows apart (a page numbered
/// among its owner's, a row's own id), the least number that follows it. A number goes on past every number that the
/// folder's names hold after the same stem, in any letter case, as numbers only grow: "file338p" from 1 gives
/// "file338p1", or "file338p5" where a file or a row holds "file338p4.pdf". A stem without a number is a record's own,
/// which its counter keeps apart; where a file or another row holds it all the same, the name goes on as "file12_1".
struct Stem {
    Stem(QString text) : text(std::move(text)) {}
    Stem(QString text, qint64 from) : text(std::move(text)), from(from) {}
    Stem(const char* text) : text(text) {}

    QString text;
    std::optional<qint64> from;
};

/// What a stored file is made of: a copy of a file, or bytes of a kind.
class Content {
public:
    static Content copyOf(const QString& sourcePath);
    static Content of(const QByteArray& bytes, const QString& extension);

    /// What the stored name ends with after its dot.
    const QString& extension() const { return m_extension; }

private:
    friend class StoredFiles;
    QString m_sourcePath;
    QByteArray m_bytes;
    QString m_extension;
};

/// The row and field that a file is stored for. A row that is about to be appended has no id yet.
struct Holder {
    const FileName& field;
    RowId id = 0;
};

/// The one door to the files of a subfolder of the data folder. A file belongs to every row that names it, in any
/// field that names files of the folder, live or deleted; so no new file takes a name that a file or a row holds,
/// nothing is written over but the one row's own file that no other row names, and a file is removed only once no
/// other row names it. `FileStore` writes for nobody else but the `TemplateDoor` that it makes, and no other code
/// writes into these folders.
class StoredFiles {
public:
    StoredFiles(const Store& db, const QDir& dataFolder, Folder folder);

    /// For reading: paths and whether a file is there.
    const FileStore& folder() const { return m_files; }

    /// Stores the content for the holder under a name that no file or other row holds, or over the holder's own file
    /// that no other row names, and has `nameIt` write the name into the holder's row (or append the row). A file of
    /// another name that the row named before stays. A file stored for a name that `nameIt` failed to write is removed
    /// again. Returns the name.
    QString put(const Holder& holder, const Stem& stem, const Content& content,
                const std::function<void(const QString&)>& nameIt) const;
    /// Stores a copy under exactly `name`, which a counter made for the holder: refused where a file or another row
    /// holds the name.
    void putAs(const Holder& holder, const QString& name, const Content& content) const;
    /// Removes the file, unless a row other than the holder names it, live or deleted: then only the row has let go.
    /// A file that is already gone is no failure.
    void letGo(const Holder& holder, const QString& name) const;
    /// The same for rows that are gone for good, which held these names: removes each file that no row names any
    /// longer, reading the folder's names once however many rows went.
    void letGoOfRemoved(const QStringList& names) const;

    /// Of the templates' folder: its door, which knows the names that rows hold there now.
    TemplateDoor templateDoor() const;

    /// After the container has been restored: moves each file of `restored` (a folder on the same disk) over the one of
    /// its name, and removes each other file that no row names and of which `kept` holds a copy. Gives the names that
    /// rows hold and that the folder lacks even so.
    QStringList takeRestored(const QDir& restored, const QDir& kept) const;

    /// Whether `name` is one that `stem` makes, with any number or extension that `put` may give it.
    static bool isOfStem(const QString& name, const Stem& stem);

private:
    class Names;

    Names namesHeld(const Holder& holder) const;
    QString chosenName(const Names& held, const Stem& stem, const QString& extension) const;
    void requireOwnField(const Holder& holder) const;
    void write(const QString& name, const Content& content, FileStore::Arrival arrival) const;

    const Store& m_db;
    FileStore m_files;
};

} // namespace tarvel
