#pragma once

#include <QImage>

namespace tarvel::office {

struct PageImage {
    /// Null when the page cannot be read.
    QImage image;
    int pageCount = 0;
};

/// One page of a picture, TIFF or PDF file. With `largest` it is scaled down to fit that while it is read;
/// without, its dots per metre tell its size on paper.
PageImage readPage(const QString& path, int index, std::optional<QSize> largest = {});

} // namespace tarvel::office
