#pragma once

#include <QString>

namespace tarvel {

/// Whether the file at `path` lies on a network file system, such as a shared folder of a server.
bool liesOnShare(const QString& path);

/// Whether `path` is that folder or lies inside it, whatever links and mounts lead to either.
bool isWithin(const QString& path, const QString& folder);

/// Whether a typed `text` is a full path: "C:\…", "\\server\…", or an absolute path of this system; never one that
/// climbs out of a folder.
bool isFullPath(const QString& text);

/// What a person has chosen to write to.
enum class Chosen {
    folder, // such as a backup's or that of saved copies, which must neither lie in the data nor hold it
    file, // such as a print to a file, which must not lie in the data
};

/// Whether what is written to `place` leaves the data folder's tree alone: the data folder itself, its container and
/// each subfolder, any of which may be a link to somewhere else; and for a file, none of the tree's by another name.
bool isApartFromTheData(const QString& dataFolder, const QString& place, Chosen chosen);
/// Throws unless so: the one check of every place that a person chooses to write to.
void requireApartFromTheData(const QString& dataFolder, const QString& place, Chosen chosen = Chosen::folder);

} // namespace tarvel
