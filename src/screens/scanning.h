#pragma once

#include "platform/scanner.h"

#include <optional>

namespace tarvel {

class Workstation;

/// What one screen's scan options offer.
struct ScanOffer {
    std::vector<ScanOutput> outputs{ScanOutput::AllPagesPdf, ScanOutput::AllPagesTiff, ScanOutput::OnePageJpeg,
                                    ScanOutput::OnePageTiff};
    /// Whether the feeder starts out scanning both sides. In release 2.8 it never does.
    bool duplex = true;

    static ScanOffer onePage() { return {{ScanOutput::OnePageJpeg, ScanOutput::OnePageTiff}}; }
};

struct ScannedFile {
    QByteArray content;
    QString extension;
};

/// Asks for the scan options and scans. Nothing when the user cancels either; an Error when the scanner fails.
std::optional<ScannedFile> captureScan(Workstation& ws, const ScanOffer& offer = {});

} // namespace tarvel
