#include "platform/scanner.h"

#include "core/error.h"
#include "platform/process_group.h"
#include "platform/scanner_link.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace tarvel {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

/// How long the helper may take to close the scanner once it has answered, before it is killed.
constexpr auto closingTime = 2s;
/// How long each look at the helper's output waits for more.
constexpr std::chrono::milliseconds look(20);

/// The helper is installed beside the programs.
QString helperProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath("tarvel-scan");
}

/// Has the helper do what `request` asks, and kills it when it stays silent for longer than `patience`, when the
/// user stops it, or when it hangs in closing the scanner: a driver that hangs takes nothing of the program's with it.
scanner_link::Answer ask(const QStringList& request, const std::stop_token& stop, std::chrono::milliseconds patience)
{
    ProcessGroup helper(helperProgram(), request);
    QProcess& process = helper.process();
    scanner_link::Answer answer;
    auto lastSign = SteadyClock::now();
    for (;;) {
        if (stop.stop_requested())
            throw Error("Сканирование прервано.");
        // What the helper has written is taken in before its silence is judged, since this thread may have been held
        // up; but the look waits no longer than the patience, so that a patience of none gives up at the first look.
        process.waitForReadyRead(int(std::min(patience, look).count()));
        const bool ended = process.state() == QProcess::NotRunning;
        const QByteArray output = process.readAllStandardOutput();
        if (!output.isEmpty())
            lastSign = SteadyClock::now();
        if (answer.take(output)) {
            process.waitForFinished(int(std::chrono::milliseconds(closingTime).count()));
            return answer;
        }
        if (ended)
            throw Error("Программа сканирования прервала работу.");
        if (SteadyClock::now() - lastSign >= patience)
            throw Error("Сканер не отвечает. Проверьте, включён ли он.");
    }
}

} // namespace

QString extensionOf(ScanOutput output)
{
    switch (output) {
    case ScanOutput::AllPagesPdf: return "pdf";
    case ScanOutput::AllPagesTiff: return "tif";
    case ScanOutput::OnePageJpeg: return "JPG";
    case ScanOutput::OnePageTiff: return "TIFF";
    }
    Q_UNREACHABLE();
}

std::vector<Scanner> findScanners(std::stop_token stop, std::chrono::milliseconds patience)
{
    std::vector<Scanner> scanners = ask(scanner_link::findRequest(), stop, patience).scanners;
    if (scanners.empty())
        throw Error("Сканер не найден. Проверьте, подключён и включён ли он.");
    return scanners;
}

QByteArray scan(const ScanOptions& options, std::stop_token stop, std::chrono::milliseconds patience)
{
    return ask(scanner_link::scanRequest(options), stop, patience).file;
}

} // namespace tarvel
