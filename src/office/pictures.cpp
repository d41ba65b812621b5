/*
 * Reads files into encoded pictures with a size in millimetres and appends them to a document.
 * Each path goes through readPage and then pictureOf; the suite decides only the placement of a
 * photo and the empty lines between files. An unreadable file is an Error from picturesOf, a name
 * in the list from appendPages, and an empty result for a photo.
 */
#include "office/pictures.h"

#include "core/error.h"
#include "office/page_image.h"

#include <QBuffer>

namespace tarvel::office {
namespace {

QSizeF sizeOnPaper(const QImage& image)
{
    // Millimetres. An image that states no density counts as 3780 dots per metre, so 378 dots make
    // 100 mm.
    const auto length = [](int dots, int perMetre) { return dots * 1000.0 / (perMetre > 0 ? perMetre : 3780); };
    return {length(image.width(), image.dotsPerMeterX()), length(image.height(), image.dotsPerMeterY())};
}

Picture pictureOf(const QImage& image)
{
    // Line art and transparency survive only in PNG; a colour scan is ten times smaller as JPEG.
    const bool lossless = image.depth() == 1 || image.hasAlphaChannel();
    Picture picture{.format = lossless ? Picture::Format::Png : Picture::Format::Jpeg, .size = sizeOnPaper(image)};
    QBuffer buffer(&picture.data);
    image.save(&buffer, lossless ? "png" : "jpeg", lossless ? -1 : 90);
    return picture;
}

} // namespace

std::vector<Picture> picturesOf(const QString& path)
{
    std::vector<Picture> pictures;
    PageImage page;
    // The page count is known only after a read, so the first page is read regardless; a count of
    // 0 still gives one picture.
    do {
        page = readPage(path, int(pictures.size()));
        if (page.image.isNull())
            throw Error(QString("Не удалось прочитать изображение %1.").arg(QDir::toNativeSeparators(path)));
        pictures.push_back(pictureOf(page.image));
    } while (std::ssize(pictures) < page.pageCount);
    return pictures;
}

QStringList appendPages(Document& document, const QStringList& paths, Suite suite)
{
    QStringList leftOut;
    for (const QString& path : paths) {
        try {
            if (!path.isEmpty()) {
                // All pages are read before the first is appended, so a file that fails halfway
                // leaves none of them behind.
                for (const Picture& page : picturesOf(path))
                    document.append(page);
            }
        } catch (const Error&) {
            leftOut << QFileInfo(path).fileName();
        }
        // Outside the try, so that the line also follows a file that was left out.
        if (suite == Suite::Microsoft)
            document.append(Paragraph{});
    }
    return leftOut;
}

std::optional<Picture> photoOf(const QString& path, Suite suite)
{
    const QImage image = readPage(path, 0).image;
    if (image.isNull())
        return std::nullopt;
    Picture photo = pictureOf(image);
    photo.placement = suite == Suite::Microsoft ? Picture::Placement::Cell : Picture::Placement::Page;
    return photo;
}

bool appendPhoto(Document& document, const QString& path, Suite suite)
{
    const std::optional<Picture> photo = photoOf(path, suite);
    if (photo)
        document.append(*photo);
    return photo.has_value();
}

} // namespace tarvel::office
