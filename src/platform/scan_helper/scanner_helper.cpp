#include "platform/scan_helper/scanner_helper.h"

#include "core/error.h"
#include "platform/scan_file.h"
#include "platform/scan_helper/sane_device.h"
#include "platform/scanner_link.h"

#include <cerrno>
#include <cstdio>

#include <unistd.h>

namespace tarvel {
namespace {

/// The standard output as it was at start. Drivers and their libraries print to it, so it is kept for the answer
/// alone, and what they print goes to the error stream.
int answerStream()
{
    static const int stream = [] {
        std::fflush(stdout);
        const int answer = dup(STDOUT_FILENO);
        dup2(STDERR_FILENO, STDOUT_FILENO);
        return answer;
    }();
    return stream;
}

void tell(const QByteArray& message)
{
    for (qsizetype written = 0; written < message.size();) {
        const ssize_t part = write(answerStream(), message.constData() + written, size_t(message.size() - written));
        if (part < 0 && errno != EINTR)
            std::_Exit(1); // nobody is listening any more
        written += std::max<ssize_t>(part, 0);
    }
}

QByteArray scanPages(SaneDevice& device, const ScanOptions& options, const SignsOfLife& pulse)
{
    const bool feeding = device.prepare(options);
    const bool allPages = options.output == ScanOutput::AllPagesPdf || options.output == ScanOutput::AllPagesTiff;

    std::optional<QImage> page = device.nextPage(pulse);
    if (!page)
        throw Error("В лотке сканера нет бумаги.");
    const auto file = ScanFile::create(options.output);
    do {
        const SignsOfLife::Working adding = pulse.throughOwnWork();
        file->add(*page);
    } while (feeding && allPages && (page = device.nextPage(pulse)));
    // Told only once this has stopped, so that no sign of life comes into the middle of the file.
    const SignsOfLife::Working finishing = pulse.throughOwnWork();
    return file->finish();
}

} // namespace

int runScannerHelper(const QStringList& arguments)
{
    answerStream();
    // The answer, whatever it is, is given while SANE and the scanner are still open: a driver may hang in closing
    // them, after a jam say, and the program then kills the helper without waiting for it.
    const SignsOfLife pulse([] { tell(scanner_link::alive()); }); // before SANE, whose threads it may outlive
    std::optional<SaneLibrary> sane;
    std::optional<SaneDevice> device;
    try {
        const std::optional<ScanOptions> options = scanner_link::readRequest(arguments);
        sane.emplace();
        if (!options) {
            for (const Scanner& each : sane->scanners())
                tell(scanner_link::found(each));
            tell(scanner_link::done());
            return 0;
        }
        device.emplace(*sane, options->scanner);
        const QByteArray content = scanPages(*device, *options, pulse);
        tell(scanner_link::file(content.size()));
        tell(content);
        return 0;
    } catch (const Error& error) {
        tell(scanner_link::failed(error.message()));
    } catch (const std::exception& error) {
        tell(scanner_link::failed(QString("Ошибка сканирования: %1").arg(error.what())));
    }
    return 1;
}

} // namespace tarvel
