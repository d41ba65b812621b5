#pragma once

#include "store/value.h"

#include <QString>

namespace tarvel {

class AnyField;

/// A data folder open in this run, for as long as this lives: no file that a person chooses to write through the
/// interface's own dialogs, such as a print to a file, may lie in its tree. The window's thread alone makes these.
class OpenData {
public:
    explicit OpenData(const QString& folder);
    ~OpenData();
    OpenData(const OpenData&) = delete;
    OpenData& operator=(const OpenData&) = delete;

private:
    QString m_folder;
};

/// Throws the refusal where `file` lies in the tree of a data folder open in this run.
void requireApartFromOpenData(const QString& file);

/// Throws where what is typed into a box or a cell of a field that names files could reach a file of the data
/// folder by a way that the door does not see: a name that climbs out of its folder, or a full path into the tree of
/// an open data folder, whose files a row names by their bare names alone. A field of any other kind takes anything.
void requireTypedFileName(const AnyField& field, const Value& typed);
/// Throws unless the typed name is nothing, a bare name or a full path: for a field of a folder's files that may also
/// link one elsewhere.
void requireNameOrFullPath(const Value& typed);

} // namespace tarvel
