#pragma once

#include "platform/file_store.h"

#include <QByteArray>
#include <QStringList>

namespace tarvel::sample {

/// A scanned page as a JPG: a sheet with a heading and lines of text, different for each `seed`.
QByteArray pageImage(int seed);

/// An employee's photo as a JPG, different for each `seed`.
QByteArray portrait(int seed, bool female);

/// A short text document under `name`, stored in the folder.
void storeDocument(const FileStore& store, const QString& name, const QString& heading, const QStringList& lines);

} // namespace tarvel::sample
