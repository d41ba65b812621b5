#pragma once

#include "core/table.h"

#include <QStringList>

#include <variant>
#include <vector>

/// The blocks that a printed report is made of, from the top of the page down. All text is plain text, and wraps.
/// Type sizes and heights are in points.
namespace tarvel::paper {

using tabular::Align;

struct Text {
    QString text;
    Align align = Align::Left;
    double size = 10;
    bool bold = false;
};

struct Heading {
    QString title;
    QString subtitle;
};

struct Gap {
    double height = 10;
};

/// Labels and their values, one under another.
struct Card {
    QString title;
    std::vector<std::pair<QString, QString>> lines;
};

/// A label and a ruled line after it, filled in already or left for the pen.
struct Blank {
    QString label;
    QString value;
    /// Small print under the line: "подпись".
    QString caption;
    /// The line's part of the width that the labels leave. With 0 there is only the label.
    double share = 1;
};

/// One line of a form.
struct FormLine {
    std::vector<Blank> blanks;
    double size = 10;
};

struct CutLine {
    QString caption = "линия отреза";
};

struct SideBySide;
using Block = std::variant<Text, Heading, Gap, tabular::Table, Card, FormLine, CutLine, SideBySide>;

struct Side {
    double share = 1;
    std::vector<Block> blocks;
};

struct SideBySide {
    std::vector<Side> sides;
};

enum class Orientation { Portrait, Landscape };

/// A listing is set in a sans-serif face and has page numbers. A form is set in a serif face, and has them only
/// when it runs over one page.
enum class Style { Listing, Form };

} // namespace tarvel::paper

namespace tarvel {

/// What to print, on A4.
struct Report {
    /// The layout's short name: "regpor".
    QString name;
    /// Names the preview window and the print job, and stands at the foot of each page.
    QString title;
    paper::Orientation orientation = paper::Orientation::Portrait;
    paper::Style style = paper::Style::Listing;
    std::vector<paper::Block> blocks;
};

} // namespace tarvel
