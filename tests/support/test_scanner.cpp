/*
 * Chooses what SANE will find by rewriting two of its configuration files: dll.conf names the
 * backends to load, and test.conf sets up the test backend.
 */
#include "support/test_scanner.h"

#include <QDir>
#include <QFile>

namespace tarvel {
namespace {

void configure(const QString& name, const QByteArray& content)
{
    // Opening for writing alone empties the file, so nothing of an earlier choice remains.
    QFile file(QDir(qEnvironmentVariable("SANE_CONFIG_DIR")).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("Cannot write %s", qPrintable(file.fileName()));
}

} // namespace

void plugIn(TestScanner scanner)
{
    const QByteArray status = scanner == TestScanner::Jammed ? "SANE_STATUS_JAMMED" : "Default";
    // With no backend named here, the test.conf written below has no effect.
    configure("dll.conf", scanner == TestScanner::Absent ? "" : "test\n");
    const QByteArray slowly = scanner == TestScanner::Silent ? "read-delay true\nread-delay-duration 200000\n" : "";
    configure("test.conf",
              "number_of_devices 1\ntest-picture \"Color pattern\"\nread-status-code \"" + status + "\"\n" + slowly);
}

} // namespace tarvel
