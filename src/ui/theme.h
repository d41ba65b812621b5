#pragma once

#include <QColor>
#include <QIcon>

namespace tarvel {

/// The colours that code paints with. resources/theme.qss uses the same ones.
namespace colours {
constexpr QColor text{0x1d, 0x26, 0x33};
constexpr QColor muted{0x4a, 0x56, 0x68};
constexpr QColor disabled{0x9a, 0xa3, 0xb0};
constexpr QColor accent{0x24, 0x59, 0xa9};
constexpr QColor required{0x0b, 0x4f, 0xd8};
constexpr QColor alarm{0xc4, 0x30, 0x2b};
constexpr QColor window{0xf7, 0xf8, 0xfa};
constexpr QColor header{0xec, 0xef, 0xf4};
constexpr QColor line{0xc9, 0xd0, 0xda};
} // namespace colours

/// The colours that the administrator chooses.
struct Marks {
    QColor currentRow;
    QColor directory; // fields and columns that are filled from a directory
};

/// Gives the application its style, font and palette.
void applyTheme();

/// One of the icons listed in resources/icons.txt.
QIcon icon(const QString& name, const QColor& colour = colours::muted);

} // namespace tarvel
