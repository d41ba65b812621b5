/*
 * Turns one page of a file into an image and reports how many pages the file has. A name that ends
 * in "pdf" sends the file to the PDF renderer; any other goes to the picture reader, which judges
 * the format by the content. Failure shows as a null image, not as an exception.
 */
#include "office/page_image.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPdfDocument>

namespace tarvel::office {
namespace {

constexpr double pdfDotsPerInch = 180;

QSize fitted(QSize size, std::optional<QSize> largest)
{
    // Bounding first keeps a small page from being enlarged: within 500 by 500, 1000 by 200
    // becomes 500 by 100, while 300 by 200 stays.
    return largest ? size.scaled(size.boundedTo(*largest), Qt::KeepAspectRatio) : size;
}

PageImage readPdfPage(const QString& path, int index, std::optional<QSize> largest)
{
    QPdfDocument pdf(nullptr);
    if (pdf.load(path) != QPdfDocument::Error::None)
        return {};
    const QImage ink = pdf.render(index, fitted((pdf.pagePointSize(index) / 72 * pdfDotsPerInch).toSize(), largest));
    if (ink.isNull())
        return {};
    // The rendering may have a transparent background, so it is laid on white.
    QImage paper(ink.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(0, 0, ink);
    paper.setDotsPerMeterX(qRound(pdfDotsPerInch / 0.0254));
    paper.setDotsPerMeterY(paper.dotsPerMeterX());
    return {paper, pdf.pageCount()};
}

PageImage readPicturePage(const QString& path, int index, std::optional<QSize> largest)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const int pageCount = reader.supportsAnimation() ? 1 : reader.imageCount();
    // Comes before the size is asked for, since the pages of a TIFF may differ in size.
    reader.jumpToImage(index);
    if (const QSize size = fitted(reader.size(), largest); size != reader.size())
        reader.setScaledSize(size);
    return {reader.read(), pageCount};
}

} // namespace

PageImage readPage(const QString& path, int index, std::optional<QSize> largest)
{
    if (!QFileInfo(path).isFile())
        return {};
    return path.endsWith("pdf", Qt::CaseInsensitive) ? readPdfPage(path, index, largest)
                                                     : readPicturePage(path, index, largest);
}

} // namespace tarvel::office
