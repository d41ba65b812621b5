#pragma once

#include <QString>

// Where the file of an item of an employee's further information lies. The text in the item says so by itself,
// whatever the link mode is now: the mode may have changed since the file was attached.
namespace tarvel::employees {

enum class ItemFile {
    None, // nothing to open: empty, or a text that names no file safely
    Stored, // a bare name beginning with "file", in `dopsved`
    Linked, // a full path to a file where it lies
};

ItemFile itemFile(const QString& text);

/// Empty for ItemFile::None.
QString itemFilePath(const QString& text, const QString& dataFolder);

} // namespace tarvel::employees
