#pragma once

#include "platform/file_store.h"

namespace tarvel {

/// The door to the templates' folder, `shabl`: our templates, the users' own, which rows name, and the documents that
/// the program stores there under fixed names over the last ones. It holds the names that rows held there when it was
/// made (`StoredFiles::templateDoor`), so that a worker storing a document reads no rows.
class TemplateDoor {
public:
    /// `named`: the names that rows hold in the folder, live or deleted.
    TemplateDoor(const QString& dataFolder, QStringList named);

    const FileStore& folder() const { return m_files; }

    /// Puts a copy of the file in under `name` where no file has that name. One that appeared meanwhile stays: a
    /// user's edited template is never written over.
    void putMissing(const QString& sourcePath, const QString& name) const;

    /// The name under which the program stores its document of the fixed name `name`: that name, unless a row names a
    /// file of its stem, in any format or letter case, which a template is found by; then the stem going on with the
    /// least number whose stem no row names ("vxj_1.doc"). So no user's template is written over or opened in place of
    /// the document, and the document is still stored and opened.
    QString ownName(const QString& name) const;
    /// Stores a copy of the file over the document that `ownName` names, and gives its path.
    QString storeOwn(const QString& sourcePath, const QString& name) const;

private:
    bool isNamed(const QString& stem) const;

    FileStore m_files;
    QStringList m_named;
};

} // namespace tarvel
