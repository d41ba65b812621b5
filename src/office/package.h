#pragma once

#include <QByteArrayList>
#include <QMap>
#include <QString>

namespace tarvel::office {

/// The files inside an office document, by their path in it.
using Package = QMap<QString, QByteArray>;

/// Bytes that go into the middle of one file as it is written, which spares a copy of a long document.
struct Insertion {
    QString file;
    qsizetype at = 0;
    QByteArrayList pieces;
};

/// Both throw Error.
Package readPackage(const QString& path);
void writePackage(const Package& package, const QString& path, const Insertion& insertion = {});

} // namespace tarvel::office
