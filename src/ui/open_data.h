#pragma once

#include <QString>

namespace tarvel {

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

} // namespace tarvel
