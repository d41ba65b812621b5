#pragma once

#include "core/release.h"

#include <QIcon>

#include <functional>

class QPainter;
class QWidget;

namespace tarvel::app {

QIcon programIcon();

/// A widget that shows what `paint` draws over its whole area.
QWidget& picture(std::function<void(QPainter&, const QRect&)> paint);

inline constexpr QSize splashSize{600, 340};
void paintSplash(QPainter& painter, Release release);

/// The strip at the top of the sign-in screen.
void paintBanner(QPainter& painter, const QRect& area, Release release);

/// What the main window shows while no journal is open.
void paintBackdrop(QPainter& painter, const QRect& area);

} // namespace tarvel::app
