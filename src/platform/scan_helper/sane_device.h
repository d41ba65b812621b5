#pragma once

#include "platform/scanner.h"
#include "platform/signs_of_life.h"

#include <QImage>

#include <optional>

namespace tarvel {

// SANE runs only in the scanning helper, which the program kills if a driver hangs.

/// SANE, started for the life of this object. One at a time.
class SaneLibrary {
public:
    SaneLibrary();
    ~SaneLibrary();
    Q_DISABLE_COPY_MOVE(SaneLibrary)

    std::vector<Scanner> scanners() const;
};

/// An open scanner.
class SaneDevice {
public:
    SaneDevice(const SaneLibrary&, const QString& id);
    ~SaneDevice();
    Q_DISABLE_COPY_MOVE(SaneDevice)

    /// Applies those of the options that the device has. Returns whether pages will come from a feeder.
    bool prepare(const ScanOptions& options);
    /// A grey or RGB image that knows its resolution; nothing when the feeder is empty.
    std::optional<QImage> nextPage(const SignsOfLife& pulse);

private:
    void* m_handle = nullptr;
    double m_dpi = 0;
};

} // namespace tarvel
