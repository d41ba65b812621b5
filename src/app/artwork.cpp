/*
 * Paints the program's icon, splash, sign-in banner and backdrop from SVG drawings and a few
 * shared colours. The three scenes are layered in the same order, background, rings, scales and
 * text, since later painting covers earlier. The splash uses fixed coordinates within splashSize,
 * while the banner and the backdrop derive theirs from the area they are given.
 */
#include "app/artwork.h"

#include "app/titles.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

namespace tarvel::app {

namespace {

constexpr QColor dusk{0x24, 0x46, 0x6f};
constexpr QColor night{0x0f, 0x1d, 0x33};
constexpr QColor brass{0xd9, 0xb8, 0x77};
constexpr QColor mist{0xb4, 0xc4, 0xda};

const QString name = "Тарвель";
const QString purpose = "Юридический отдел и кадры";

/// The drawing as a silhouette in one colour, sharp on the painter's device.
void paintScales(QPainter& painter, const QRect& place, const QColor& colour)
{
    // The image is made in device pixels and drawn into a place measured in logical ones. At a
    // ratio of 2 a place of 140 by 140 gets an image of 280 by 280, so no detail is lost to
    // scaling.
    const qreal ratio = painter.device()->devicePixelRatio();
    QImage image(place.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends this painter before the image is drawn elsewhere.
        QPainter stencil(&image);
        QSvgRenderer(QString(":/art/scales.svg")).render(&stencil);
        // SourceIn keeps the opacity already in the image and replaces only the colour, so soft
        // edges survive. It must be set after the drawing is rendered, or there would be nothing
        // to tint.
        stencil.setCompositionMode(QPainter::CompositionMode_SourceIn);
        stencil.fillRect(image.rect(), colour);
    }
    painter.drawImage(place, image);
}

void paintRings(QPainter& painter, QPointF centre, qreal firstRadius, int count, QColor colour)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // Each ring is 1.28 times as wide as the last and has 0.6 of its opacity. Starting from 104
    // the radii run 104, 133.1, 170.4, and an alpha of 90 out of 255 runs 0.35, 0.21, 0.13. The
    // rings need no clear outer edge, as they fade out.
    qreal radius = firstRadius;
    for (int ring = 0; ring < count; ++ring) {
        painter.setPen(QPen(colour, 1));
        painter.drawEllipse(centre, radius, radius);
        radius *= 1.28;
        colour.setAlphaF(colour.alphaF() * 0.6F);
    }
}

void paintNightSky(QPainter& painter, const QRect& area)
{
    // The gradient runs from corner to corner, so its slant follows the proportions of the area.
    QLinearGradient sky(area.topLeft(), area.bottomRight());
    sky.setColorAt(0, dusk);
    sky.setColorAt(1, night);
    painter.fillRect(area, sky);
}

// Changes the size, weight and pen but keeps the painter's font family. The settings stay in force
// for each drawText until the next call.
void useFont(QPainter& painter, int pixels, QFont::Weight weight, const QColor& colour)
{
    QFont font = painter.font();
    font.setPixelSize(pixels);
    font.setWeight(weight);
    painter.setFont(font);
    painter.setPen(colour);
}

QColor faded(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// The function must be set before the widget is first painted, because calling an empty
// std::function throws. The maker below sets it at once.
class Picture : public QWidget {
public:
    std::function<void(QPainter&, const QRect&)> paint;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paint(painter, rect());
    }
};

} // namespace

QWidget& picture(std::function<void(QPainter&, const QRect&)> paint)
{
    // Created without a parent, so the caller has to place it in a widget that will own it.
    auto* widget = new Picture;
    widget->paint = std::move(paint);
    return *widget;
}

QIcon programIcon()
{
    QSvgRenderer drawing(QString(":/art/tarvel.svg"));
    QIcon icon;
    // Each size is rendered from the vector drawing instead of being scaled from one bitmap, which
    // keeps the small ones crisp.
    for (const int side : {16, 32, 64}) {
        QPixmap picture(side, side);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            drawing.render(&painter);
        }
        icon.addPixmap(picture);
    }
    return icon;
}

void paintSplash(QPainter& painter, Release release)
{
    paintNightSky(painter, QRect({}, splashSize));
    paintRings(painter, {150, 170}, 104, 6, faded(brass, 90));
    paintScales(painter, {80, 96, 140, 140}, brass);

    constexpr int left = 300;
    useFont(painter, 50, QFont::Light, Qt::white);
    // With a point, drawText takes y as the baseline, so the letters stand above the given height.
    painter.drawText(left - 2, 162, name);
    painter.fillRect(left, 184, 44, 2, brass);
    useFont(painter, 16, QFont::Normal, mist);
    painter.drawText(left, 216, purpose);

    useFont(painter, 12, QFont::Normal, faded(mist, 190));
    painter.drawText(left, 294, "Версия " + versionOf(release));
    painter.drawText(left, 312, webAddress());
}

void paintBanner(QPainter& painter, const QRect& area, Release release)
{
    paintNightSky(painter, area);
    // The text and the emblem are all placed relative to this point, so they stay centred together
    // when the height of the strip changes.
    const QPoint emblem(area.left() + 56, area.center().y());
    paintRings(painter, emblem, 40, 6, faded(brass, 70));
    paintScales(painter, {emblem - QPoint(27, 28), QSize(54, 54)}, brass);

    useFont(painter, 26, QFont::Light, Qt::white);
    painter.drawText(emblem + QPoint(64, 1), programName(release));
    useFont(painter, 13, QFont::Normal, mist);
    painter.drawText(emblem + QPoint(65, 23), purpose);
}

void paintBackdrop(QPainter& painter, const QRect& area)
{
    painter.fillRect(area, Qt::white);
    // A quarter of the height, capped at 220: a height of 600 gives 150, and 1000 gives 220
    // instead of 250. The offsets below are fractions of this side, so the group keeps its
    // proportions.
    const int side = std::min(area.height() / 4, 220);
    // Raised by a quarter of the side to leave room for the caption beneath, which is 37 pixels
    // when the side is 150.
    const QPoint centre = area.center() - QPoint(0, side / 4);
    paintRings(painter, centre, side * 0.74, 1, faded(brass, 150));
    paintScales(painter, {centre - QPoint(side / 2, side * 53 / 100), QSize(side, side)}, faded(dusk, 90));

    const QRect caption(area.left(), centre.y() + side * 9 / 10, area.width(), 80);
    useFont(painter, 34, QFont::Light, faded(dusk, 170));
    painter.drawText(caption, Qt::AlignHCenter | Qt::AlignTop, name);
    useFont(painter, 14, QFont::Normal, faded(dusk, 150));
    painter.drawText(caption.translated(0, 48), Qt::AlignHCenter | Qt::AlignTop, purpose);
}

} // namespace tarvel::app
