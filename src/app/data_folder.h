#pragma once

#include "platform/file_store.h"

#include <QDir>

#include <optional>

namespace tarvel::app {

/// The path of the container in the working folder or, failing that, in its subfolder DATABASE.
std::optional<QString> findContainer(const QDir& workingFolder);

/// Makes `folder` a data folder and returns the path of its container.
QString createDataFolder(const QDir& folder);

} // namespace tarvel::app
