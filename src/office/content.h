#pragma once

#include "core/table.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>

#include <variant>
#include <vector>

/// What a text document is made of. Type sizes are in points, lengths in millimetres.
namespace tarvel::office {

/// An empty family and a size of 0 mean those of the document.
struct Font {
    QString family;
    double size = 0;
    bool bold = false;
};

struct Run {
    /// May hold tabs and line breaks.
    QString text;
    Font font;
    /// With a name the run is a text form field, and `text` is what it shows until it is filled.
    QString field;
};

using tabular::Align;

struct Paragraph {
    std::vector<Run> runs;
    Align align = Align::Left;
    /// Of the first line.
    double indent = 0;
    /// Never left alone at the foot of a page.
    bool keptWithNext = false;
};

inline Paragraph paragraph(const QString& text, const Font& font = {}, Align align = Align::Left)
{
    return {.runs = {{text, font}}, .align = align};
}

/// At its size, shrunk when it is larger than the page.
struct Picture {
    enum class Format { Png, Jpeg };
    /// In a paragraph of its own; in the one cell of a table of its own, as the word processor's report has it; or
    /// floating at the right of the page, anchored to the page, with the text round it, as the office suite's.
    enum class Placement { Paragraph, Cell, Page };

    QByteArray data;
    Format format = Format::Png;
    QSizeF size;
    Placement placement = Placement::Paragraph;
};

/// A table is as wide as the text, its column shares in any one unit. Tables that follow one another stay separate.
using Block = std::variant<Paragraph, tabular::Table, Picture>;

/// Of a page, in millimetres.
struct Margins {
    double top = 20;
    double right = 15;
    double bottom = 20;
    double left = 25;
};

/// A4, and the type in which everything is set that names no other.
struct PageSetup {
    bool landscape = false;
    double top = 20;
    double right = 15;
    double bottom = 20;
    double left = 25;
    QString family = "Times New Roman";
    double size = 12;
};

} // namespace tarvel::office
