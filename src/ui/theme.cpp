/*
 * Sets the look of the whole application and makes its tinted icons. Applying the theme puts in
 * place the style, palette, font and style sheet, and then the accessibility views. An icon keeps
 * just a name and a colour: its SVG is read from the resources and drawn when a size is first
 * needed, and the picture is then shared through Qt's pixmap cache.
 */
#include "ui/theme.h"

#include "ui/locked_look.h"
#include "ui/tab_accessibility.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QSvgRenderer>

namespace tarvel {

namespace {

QByteArray resource(const QString& path)
{
    QFile file(path);
    // Opened outside the assertion, which a release build leaves out together with whatever is
    // inside it; the result is then unused.
    [[maybe_unused]] const bool found = file.open(QIODevice::ReadOnly);
    Q_ASSERT_X(found, "resource", qPrintable(path));
    return file.readAll();
}

/// Draws a one-colour SVG at whatever size the screen needs.
class TintedIcon : public QIconEngine {
public:
    TintedIcon(QString name, QColor colour) : m_name(std::move(name)), m_colour(colour) {}

    QIconEngine* clone() const override { return new TintedIcon(m_name, m_colour); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Rendered in device pixels to stay sharp: a 24 by 24 place on a screen of ratio 2 gets a
        // picture of 48 by 48.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const QString colour = (mode == QIcon::Disabled ? colours::disabled : m_colour).name();
        // The key must name whatever changes the picture, or one icon would be shown for another:
        // "icon/printer/#4a5668/48x48". The mode is in it through the colour.
        const QString key = QString("icon/%1/%2/%3x%4").arg(m_name, colour).arg(size.width()).arg(size.height());
        QPixmap pixmap;
        if (!QPixmapCache::find(key, &pixmap)) {
            pixmap = render(size, colour);
            QPixmapCache::insert(key, pixmap);
        }
        return pixmap;
    }

private:
    QPixmap render(const QSize& size, const QString& colour) const
    {
        QPixmap pixmap(size);
        // A new pixmap holds undefined pixels until it is filled.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        // The colour is written into the SVG's text before it is parsed, so it tints just what is
        // drawn in currentColor.
        QSvgRenderer picture(resource(":/icons/" + m_name + ".svg").replace("currentColor", colour.toLatin1()));
        // Drawn as a square as high as the pixmap, from its left edge: a size of 30 by 24 leaves 6
        // columns clear on the right rather than stretch the picture.
        picture.render(&painter, QRect(0, 0, size.height(), size.height()));
        return pixmap;
    }

    QString m_name;
    QColor m_colour;
};

class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 0 : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

QPalette palette()
{
    // Qt works out the remaining shades from these two colours; the roles set below replace some
    // of them.
    QPalette palette(colours::window, colours::window);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, colours::text);
        // Must follow the line above, which sets the colour for the disabled group as well.
        palette.setColor(QPalette::Disabled, role, colours::disabled);
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, colours::accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, colours::disabled);
    return palette;
}

} // namespace

void applyTheme()
{
    // The application takes ownership of the style.
    QApplication::setStyle(new Style);
    QApplication::setPalette(palette());
    QApplication::setFont(QFont("Inter", 10));
    qApp->setStyleSheet(QString::fromUtf8(resource(":/theme.qss")));
    installLockedAccessibility();
    installTabAccessibility();
}

QIcon icon(const QString& name, const QColor& colour)
{
    // Checked as the icon is asked for, so a misspelt name shows up at its caller and not later,
    // while painting.
    Q_ASSERT_X(QFile::exists(":/icons/" + name + ".svg"), "icon", qPrintable(name + " is not in icons.txt"));
    return QIcon(new TintedIcon(name, colour));
}

} // namespace tarvel
