/*
 * Draws the sample's scans and photos and writes its files and documents. Pictures are painted in
 * memory and returned as JPG bytes, while files go straight into a store's folder. Documents and
 * copies of them pass through `DocumentsLater::whenWritten`, which runs the step at once or queues
 * it on the living `DocumentsLater`. The queue is reached through one pointer for the whole file,
 * so filling must stay on one thread.
 */
#include "sample/stored_files.h"

#include "office/document.h"
#include "platform/folders.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace tarvel::sample {

QByteArray pageImage(int seed)
{
    QImage page(420, 594, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.fillRect(40, 40, 200, 18, QColor(40, 40, 90));
    // Bars of text from y = 90 down to 538, 16 apart. The remainder shortens each by 0 to 119 from
    // 340: with seed 1 the first is 340 - 53 = 287 wide, the second 340 - 90 = 250.
    for (int line = 0, y = 90; y < 540; ++line, y += 16)
        painter.fillRect(40, y, 340 - (line * 37 + seed * 53) % 120, 6, QColor(110, 110, 110));
    painter.fillRect(260, 520, 110, 30, QColor(30, 60, 160, 120)); // the stamp
    // Painting ends before the image is encoded, here and in `portrait`.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    page.save(&buffer, "JPG", 80);
    return bytes;
}

// The seed is read as digits in base 4: background, then suit, then hair, which gives 64
// combinations for each sex. Seed 27 takes background 3, suit 2 and hair 1.
QByteArray portrait(int seed, bool female)
{
    // Three by four, as the personnel office takes them: a plain background, the head and the shoulders.
    QImage photo(300, 400, QImage::Format_RGB32);
    const QColor backgrounds[] = {{214, 224, 236}, {226, 230, 222}, {236, 228, 220}, {220, 220, 228}};
    photo.fill(backgrounds[seed % std::size(backgrounds)]);
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QColor suits[] = {{52, 64, 92}, {70, 70, 74}, {96, 60, 58}, {48, 82, 80}};
    painter.setBrush(suits[(seed / 4) % std::size(suits)]);
    // The shoulders: the ellipse reaches down to y = 550, past the edge at 400, so its upper part
    // alone shows.
    painter.drawEllipse(QRectF(20, 290, 260, 260));
    const QColor hair[] = {{60, 42, 30}, {110, 80, 50}, {40, 36, 34}, {150, 120, 80}};
    painter.setBrush(hair[(seed / 16) % std::size(hair)]);
    // Hair goes on before the face, which covers its middle and leaves a rim. The longer shape
    // reaches y = 280, beside the neck.
    if (female)
        painter.drawRoundedRect(QRectF(82, 90, 136, 190), 60, 60);
    else
        painter.drawEllipse(QRectF(92, 84, 116, 100));
    painter.setBrush(QColor(232, 196, 170));
    painter.drawEllipse(QRectF(100, 104, 100, 134));
    painter.drawRect(QRectF(132, 220, 36, 50));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPG", 85);
    return bytes;
}

namespace {

DocumentsLater* s_later = nullptr; // the tool fills on one thread

} // namespace

DocumentsLater::DocumentsLater()
{
    // One at a time: a second would take over the pointer and the first would stop receiving
    // steps.
    Q_ASSERT(!s_later);
    s_later = this;
}

DocumentsLater::~DocumentsLater()
{
    s_later = nullptr;
}

void DocumentsLater::write()
{
    // Cleared before the steps run, so that a step which stores something itself does so at once
    // instead of growing the vector under the loop. Documents asked for after this are written
    // immediately too.
    s_later = nullptr;
    for (const auto& step : m_steps)
        step();
    m_steps.clear();
}

void DocumentsLater::whenWritten(std::function<void()> step)
{
    if (s_later)
        s_later->m_steps.push_back(std::move(step));
    else
        step();
}

void writeFile(const FileStore& store, const QString& name, const QByteArray& content)
{
    // The folder is made on demand, so callers need not prepare it; `copyFile` does the same.
    createFolder(store.path());
    writeWhole(store.pathOf(name), content);
}

void copyFile(const FileStore& store, const QString& sourcePath, const QString& name)
{
    createFolder(store.path());
    copyWhole(sourcePath, store.pathOf(name));
}

void storeDocument(const FileStore& store, const QString& name, const QString& heading, const QStringList& lines)
{
    // Captures by value, because the step may run long after the caller's stores, names and lists
    // have gone out of scope.
    DocumentsLater::whenWritten([=] {
        office::Document document;
        document.append(office::paragraph(heading, {.bold = true}, office::Align::Centre));
        for (const QString& line : lines)
            document.append(office::paragraph(line));
        // The document is saved in a temporary folder and copied from there into the store; the
        // folder is removed when the step ends.
        const QTemporaryDir made;
        document.save(made.filePath(name));
        copyFile(store, made.filePath(name), name);
    });
}

void copyStored(const FileStore& from, const QString& name, const FileStore& to, const QString& copy)
{
    DocumentsLater::whenWritten([=] { copyFile(to, from.pathOf(name), copy); });
}

} // namespace tarvel::sample
