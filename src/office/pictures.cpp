#include "office/pictures.h"

#include "core/error.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPdfDocument>

namespace tarvel::office {
namespace {

constexpr double millimetresPerInch = 25.4;
constexpr double pdfDotsPerInch = 150;

Picture pictureOf(const QImage& image, QSizeF size)
{
    // Line art and transparency survive only in PNG; a colour scan is ten times smaller as JPEG.
    const bool lossless = image.depth() == 1 || image.hasAlphaChannel();
    Picture picture{.format = lossless ? Picture::Format::Png : Picture::Format::Jpeg, .size = size};
    QBuffer buffer(&picture.data);
    image.save(&buffer, lossless ? "png" : "jpeg", lossless ? -1 : 90);
    return picture;
}

QSizeF sizeOnPaper(const QImage& image)
{
    const auto length = [](int dots, int perMetre) { return dots * 1000.0 / (perMetre > 0 ? perMetre : 3780); };
    return {length(image.width(), image.dotsPerMeterX()), length(image.height(), image.dotsPerMeterY())};
}

std::vector<Picture> imagePages(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const int count = reader.supportsAnimation() ? 1 : reader.imageCount();
    std::vector<Picture> pages;
    for (int page = 0; page < count; ++page) {
        reader.jumpToImage(page);
        const QImage image = reader.read();
        if (image.isNull())
            return {};
        pages.push_back(pictureOf(image, sizeOnPaper(image)));
    }
    return pages;
}

std::vector<Picture> pdfPages(const QString& path)
{
    QPdfDocument pdf(nullptr);
    pdf.load(path);
    std::vector<Picture> pages;
    for (int page = 0; page < pdf.pageCount(); ++page) {
        const QSizeF inches = pdf.pagePointSize(page) / 72;
        const QImage ink = pdf.render(page, (inches * pdfDotsPerInch).toSize());
        if (ink.isNull())
            return {};
        QImage paper(ink.size(), QImage::Format_RGB32);
        paper.fill(Qt::white);
        QPainter(&paper).drawImage(0, 0, ink);
        pages.push_back(pictureOf(paper, inches * millimetresPerInch));
    }
    return pages;
}

} // namespace

std::vector<Picture> picturesOf(const QString& path)
{
    std::vector<Picture> pages = path.endsWith(".pdf", Qt::CaseInsensitive) ? pdfPages(path) : imagePages(path);
    if (pages.empty())
        throw Error(QString("Не удалось прочитать изображение %1.").arg(QDir::toNativeSeparators(path)));
    return pages;
}

QStringList appendPages(Document& document, const QStringList& paths, Suite suite)
{
    QStringList leftOut;
    for (const QString& path : paths) {
        try {
            if (!path.isEmpty()) {
                for (const Picture& page : picturesOf(path))
                    document.append(page);
            }
        } catch (const Error&) {
            leftOut << QFileInfo(path).fileName();
        }
        if (suite == Suite::Microsoft)
            document.append(Paragraph{});
    }
    return leftOut;
}

} // namespace tarvel::office
