/*
 * Builds scans as PDF, TIFF or JPEG in a memory buffer that the base class owns and opens.
 * create() picks the format, add() encodes a page into the buffer, and finish() has the format
 * write its ending before it hands over the bytes. Failures reported to require() become one
 * Error.
 */
#include "platform/scan_file.h"

#include "core/error.h"

#include <QPainter>
#include <QPdfWriter>

#include <tiffio.h>

namespace tarvel {
namespace {

void require(bool done)
{
    if (!done)
        throw Error("Не удалось сохранить отсканированную страницу.");
}

int dpiOf(const QImage& page)
{
    // QImage keeps whole dots per metre, so rounding is needed to get the dpi back: 300 dpi is
    // stored as 11811, and 11811 * 0.0254 = 299.9994.
    return qRound(page.dotsPerMeterX() * 0.0254);
}

class JpegFile : public ScanFile {
    void add(const QImage& page) override { require(page.save(&m_buffer, "JPEG", 85)); }
};

class PdfFile : public ScanFile {
    void add(const QImage& page) override
    {
        // The size must be set before the page is begun. A page of 2480 by 3508 dots at 300 dpi
        // measures 8.27 by 11.69 inches, and ExactMatch keeps it from being swapped for a standard
        // size close to it. The image must carry its resolution, which is the divisor here.
        m_writer.setPageSize(QPageSize(QSizeF(page.size()) / dpiOf(page), QPageSize::Inch, {}, QPageSize::ExactMatch));
        m_writer.setPageMargins({});
        require(m_painter.isActive() ? m_writer.newPage() : m_painter.begin(&m_writer));
        m_painter.drawImage(QRect(0, 0, m_writer.width(), m_writer.height()), page);
    }

    // Ending the painter completes the PDF. With no page added the painter was never begun, so
    // this throws.
    void close() override { require(m_painter.end()); }

    // Declared before the painter, so that it is destroyed after it: a painter must not outlive
    // its device.
    QPdfWriter m_writer{&m_buffer};
    QPainter m_painter;
};

TIFF* openTiff(QBuffer& buffer)
{
    static constexpr auto device = [](thandle_t handle) { return static_cast<QBuffer*>(handle); };
    const auto read = [](thandle_t h, void* to, tmsize_t size) -> tmsize_t {
        return device(h)->read(static_cast<char*>(to), size);
    };
    const auto write = [](thandle_t h, void* from, tmsize_t size) -> tmsize_t {
        return device(h)->write(static_cast<char*>(from), size);
    };
    const auto seek = [](thandle_t h, toff_t offset, int whence) -> toff_t {
        // toff_t is unsigned, so the cast below brings back a negative offset counted from the
        // current position or the end.
        const qint64 origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? device(h)->pos() : device(h)->size();
        return device(h)->seek(origin + qint64(offset)) ? device(h)->pos() : -1;
    };
    // The buffer stays open, since it belongs to ScanFile and is read after the TIFF is closed.
    const auto close = [](thandle_t) { return 0; };
    const auto size = [](thandle_t h) -> toff_t { return device(h)->size(); };
    return TIFFClientOpen("scan", "w", &buffer, read, write, seek, close, size, nullptr, nullptr);
}

class TiffFile : public ScanFile {
    void add(const QImage& page) override
    {
        TIFF* tiff = m_tiff.get();
        require(tiff);
        const bool grey = page.format() == QImage::Format_Grayscale8;
        TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, page.width());
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, page.height());
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, grey ? 1 : 3);
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, grey ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB);
        TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
        TIFFSetField(tiff, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 64);
        TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, double(dpiOf(page)));
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, double(dpiOf(page)));

        // scanLine() detaches this copy from the caller's image, whose pixels stay as they were.
        QImage scratch = page; // the predictor works in place
        for (int line = 0; line < scratch.height(); ++line)
            require(TIFFWriteScanline(tiff, scratch.scanLine(line), line) == 1);
        require(TIFFWriteDirectory(tiff));
    }

    void close() override { m_tiff.reset(); }

    // The base constructor has opened the buffer by the time this runs, and the buffer is
    // destroyed after it, so libtiff can write to it at both ends.
    std::unique_ptr<TIFF, decltype(&TIFFClose)> m_tiff{openTiff(m_buffer), TIFFClose};
};

} // namespace

std::unique_ptr<ScanFile> ScanFile::create(ScanOutput output)
{
    if (output == ScanOutput::AllPagesPdf)
        return std::make_unique<PdfFile>();
    if (output == ScanOutput::OnePageJpeg)
        return std::make_unique<JpegFile>();
    return std::make_unique<TiffFile>();
}

ScanFile::ScanFile()
{
    m_buffer.open(QIODevice::ReadWrite);
}

QByteArray ScanFile::finish()
{
    close();
    return m_buffer.data();
}

} // namespace tarvel
