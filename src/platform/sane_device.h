#pragma once

#include "platform/scanner.h"

#include <QImage>

#include <functional>
#include <mutex>
#include <optional>

namespace tarvel {

/// Called whenever the scanner shows a sign of life. It throws to end the scan.
using Pulse = std::function<void()>;

/// SANE, started for the life of this object. It serves one thread at a time: a second object is refused.
class SaneLibrary {
public:
    SaneLibrary();
    ~SaneLibrary();
    Q_DISABLE_COPY_MOVE(SaneLibrary)

    std::vector<Scanner> scanners() const;

private:
    std::unique_lock<std::mutex> m_lock;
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
    std::optional<QImage> nextPage(const Pulse& pulse);

private:
    void* m_handle = nullptr;
    double m_dpi = 0;
};

} // namespace tarvel
