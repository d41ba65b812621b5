#pragma once

#include <QString>

#include <chrono>
#include <stop_token>
#include <vector>

namespace tarvel {

struct Scanner {
    QString id;
    QString name; // for the user
};

enum class ScanOutput { AllPagesPdf, AllPagesTiff, OnePageJpeg, OnePageTiff };

/// The extension, without the dot, that a stored scan of this kind gets.
QString extensionOf(ScanOutput output);

struct ScanOptions {
    QString scanner; // its id
    ScanOutput output = ScanOutput::AllPagesPdf;
    bool feeder = false; // a scanner without one scans its glass
    bool duplex = false; // both sides, where the feeder can
    bool colour = true;
    int dpi = 100; // the scanner takes the nearest that it has
};

/// How long a scanner may stay silent: searching, warming up or between two blocks of a page.
inline constexpr std::chrono::milliseconds scannerPatience = std::chrono::seconds(90);

// Both calls block, so screens make them on a worker thread. They run the scanning helper, which is killed when the
// scanner outlasts `patience` or `stop` is asked; that, and a failure, give an Error.

/// At least one scanner, or an Error.
std::vector<Scanner> findScanners(std::stop_token stop = {}, std::chrono::milliseconds patience = scannerPatience);

/// The content of the scanned file. Nothing is written to disk, so a jam leaves nothing behind.
QByteArray scan(const ScanOptions& options, std::stop_token stop = {},
                std::chrono::milliseconds patience = scannerPatience);

} // namespace tarvel
