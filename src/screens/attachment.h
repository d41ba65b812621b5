#pragma once

#include "platform/file_store.h"
#include "screens/scanning.h"
#include "screens/stored_file.h"
#include "store/selection.h"
#include "workstation/stored_files.h"

namespace tarvel {

/// A field that names a stored file.
///
///     FileField{dover::pdf, dover::ndov, Folder::dover, [](const Row& row) { return "file" + row.text(dover::ndov); }}
struct FileField {
    const FileName& name;
    /// A row in which this is 0 can have no file.
    const Field<int>& key;
    /// The field's own, which `Attachment` checks.
    Folder folder;
    /// What the stored name is made of up to its dot: for a field whose names are unique by a number among the
    /// owner's rows or by the row's id, a stem with that number.
    std::function<Stem(const Row&)> stem;
    /// What the file chooser offers, such as "JPG;PDF", or "" for any file. Without this, what the settings say.
    std::optional<QString> fileTypes;
    ViewerRule viewer = ViewerRule::Explorer;
    ScanOffer scan;
    /// Where the name can also be typed, as in a journal's grid: deleting it removes a file only under a name that
    /// `stem` makes, so that a record never takes another's file with it.
    bool deletesOwnFileOnly = false;
    /// Asked before the file is deleted with its name.
    QString erasing = "Удалить изображение?";
};

enum class FileSource { Disk, Scanner };

/// What the user can do with the file of a selection's current row. Copy it freely into actions.
/// A file is stored whole before the row names it, so a failure leaves the old file and the old name. Files go in and
/// out through `StoredFiles`, so none takes or removes a file that another row names.
class Attachment {
public:
    Attachment(Workstation& ws, Selection& rows, FileField field);

    const FileField& field() const { return m_field; }
    const FileStore& store() const { return m_files.folder(); }
    /// Empty when the row names no file, or names it by anything but a bare name.
    QString pathOf(const Row& row) const;

    /// Tells the user to choose a record when there is none.
    bool requireRecord() const;

    void view() const;
    void insert(FileSource source) const;
    /// Stores a copy of a file chosen already.
    void insertCopyOf(const QString& path) const;
    /// Asks, then clears the name and deletes the file.
    void erase() const;

    // For lists in which a row stands for its file.

    /// `append` adds a row and makes it current: after a file has been chosen, or before a scan starts.
    void addRow(FileSource source, const std::function<void()>& append) const;
    /// Asks, then deletes the row with its file, unless another row names that file too. After either answer the next
    /// row is current.
    void removeRow() const;

private:
    std::optional<QString> chooseSource() const;
    void storeFor(RowId id, const Content& content) const;
    void scanInto(RowId id) const;
    Row editableRow(RowId id) const;
    void deleteFile(RowId id, const QString& name) const;

    Workstation& m_ws;
    Selection& m_rows;
    FileField m_field;
    StoredFiles m_files;
};

} // namespace tarvel
