#pragma once

#include "platform/file_store.h"

#include <QByteArray>

namespace tarvel {

// A test puts files into the data folder's subfolders, or takes them away, as another program or a restore would:
// past the program's door, which is what the program has to live with.

void plant(const FileStore& store, const QString& name, const QByteArray& content);
void plantCopy(const FileStore& store, const QString& sourcePath, const QString& name);
void unplant(const FileStore& store, const QString& name);

} // namespace tarvel
