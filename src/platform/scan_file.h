#pragma once

#include "platform/scanner.h"

#include <QBuffer>
#include <QImage>

#include <memory>

namespace tarvel {

/// A PDF, TIFF or JPEG file being built in memory. Each page is compressed as it comes, so a long stack fits.
class ScanFile {
public:
    static std::unique_ptr<ScanFile> create(ScanOutput output);
    virtual ~ScanFile() = default;

    /// The page is a Grayscale8 or RGB888 image.
    virtual void add(const QImage& page) = 0;
    QByteArray finish();

protected:
    ScanFile();
    virtual void close() {}

    QBuffer m_buffer;
};

} // namespace tarvel
