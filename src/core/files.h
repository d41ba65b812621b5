#pragma once

#include <QString>

namespace tarvel {

/// Whether the file at `path` lies on a network file system, such as a shared folder of a server.
bool liesOnShare(const QString& path);

} // namespace tarvel
