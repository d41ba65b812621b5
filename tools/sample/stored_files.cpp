#include "sample/stored_files.h"

#include "office/document.h"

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
    for (int line = 0, y = 90; y < 540; ++line, y += 16)
        painter.fillRect(40, y, 340 - (line * 37 + seed * 53) % 120, 6, QColor(110, 110, 110));
    painter.fillRect(260, 520, 110, 30, QColor(30, 60, 160, 120)); // the stamp
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    page.save(&buffer, "JPG", 80);
    return bytes;
}

void storeDocument(const FileStore& store, const QString& name, const QString& heading, const QStringList& lines)
{
    office::Document document;
    document.append(office::paragraph(heading, {.bold = true}, office::Align::Centre));
    for (const QString& line : lines)
        document.append(office::paragraph(line));
    const QTemporaryDir made;
    document.save(made.filePath(name));
    store.copyIn(made.filePath(name), name);
}

} // namespace tarvel::sample
