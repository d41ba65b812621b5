#pragma once

#include <QString>

namespace tarvel {

/// Gives a finished draft the name `path`, unless another workstation has been quicker: then that file stays as it
/// is. The draft is gone afterwards. False when there is still no file at `path`.
bool publishUnlessTaken(const QString& draft, const QString& path);

/// Whether the file at `path` lies on a network file system, such as a shared folder of a server.
bool liesOnShare(const QString& path);

} // namespace tarvel
