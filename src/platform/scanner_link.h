#pragma once

#include "platform/scanner.h"

#include <QStringList>

#include <optional>

// Scanning runs in a helper program of our own, which the program kills when a driver stops answering. The helper
// takes a request as its arguments and answers on its standard output, one line at a time:
//   alive             the scanner shows a sign of life
//   scanner ID<tab>NAME
//   done              the scanners are all named
//   file SIZE         followed by the SIZE bytes of the scanned file
//   error TEXT        why it failed, for the user
// Each of the last three ends the answer.

namespace tarvel::scanner_link {

QStringList findRequest();
QStringList scanRequest(const ScanOptions& options);
/// Nothing for a search; throws Error for what is not a request.
std::optional<ScanOptions> readRequest(const QStringList& arguments);

QByteArray alive();
QByteArray found(const Scanner& scanner);
/// The line before the file's bytes, which follow as they are: a copy of a large file would take a while.
QByteArray file(qsizetype size);
QByteArray failed(const QString& reason);
QByteArray done();

/// What the program has heard from the helper.
class Answer {
public:
    /// Takes in more of the helper's output. True once the answer is whole; throws the helper's Error.
    bool take(const QByteArray& output);

    std::vector<Scanner> scanners;
    QByteArray file;

private:
    bool takeLine(const QByteArray& line);

    QByteArray m_pending;
    qsizetype m_fileLeft = 0;
};

} // namespace tarvel::scanner_link
