#include "platform/scanner.h"

#include "core/error.h"
#include "platform/sane_device.h"
#include "platform/scan_file.h"

#include <atomic>
#include <future>
#include <thread>

namespace tarvel {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

Error interrupted()
{
    return Error("Сканирование прервано.");
}

/// Runs `job(Pulse)` on a thread of its own, which can be left behind if the driver hangs. The job must therefore own
/// all that it uses.
template <class Job>
auto supervised(Job job, const std::stop_token& stop, std::chrono::milliseconds patience)
{
    const auto lastPulse = std::make_shared<std::atomic<SteadyClock::time_point>>(SteadyClock::now());
    std::packaged_task task([job = std::move(job), lastPulse](const std::stop_token& abandoned) {
        return job([&] {
            if (abandoned.stop_requested())
                throw interrupted();
            *lastPulse = SteadyClock::now();
        });
    });
    auto result = task.get_future();
    std::jthread thread(std::move(task));

    const auto silent = [&] { return SteadyClock::now() - lastPulse->load() >= patience; };
    while (!stop.stop_requested() && !silent()) {
        if (result.wait_for(20ms) == std::future_status::ready)
            return result.get();
    }

    thread.request_stop();
    if (result.wait_for(2s) != std::future_status::ready)
        thread.detach();
    throw stop.stop_requested() ? interrupted() : Error("Сканер не отвечает. Проверьте, включён ли он.");
}

QByteArray scanPages(const ScanOptions& options, const Pulse& pulse)
{
    const SaneLibrary sane;
    SaneDevice device(sane, options.scanner);
    const bool feeding = device.prepare(options);
    const bool allPages = options.output == ScanOutput::AllPagesPdf || options.output == ScanOutput::AllPagesTiff;

    std::optional<QImage> page = device.nextPage(pulse);
    if (!page)
        throw Error("В лотке сканера нет бумаги.");
    const auto file = ScanFile::create(options.output);
    do
        file->add(*page);
    while (feeding && allPages && (page = device.nextPage(pulse)));
    return file->finish();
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
    auto scanners = supervised([](const Pulse&) { return SaneLibrary().scanners(); }, stop, patience);
    if (scanners.empty())
        throw Error("Сканер не найден. Проверьте, подключён и включён ли он.");
    return scanners;
}

QByteArray scan(const ScanOptions& options, std::stop_token stop, std::chrono::milliseconds patience)
{
    return supervised([options](const Pulse& pulse) { return scanPages(options, pulse); }, stop, patience);
}

} // namespace tarvel
