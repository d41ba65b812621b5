#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace tarvel::office {

/// The files inside an office document, by their path in it.
using Package = QMap<QString, QByteArray>;

/// Both throw Error.
Package readPackage(const QString& path);
void writePackage(const Package& package, const QString& path);

} // namespace tarvel::office
