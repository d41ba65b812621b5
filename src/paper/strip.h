#pragma once

#include "paper/face.h"
#include "paper/report.h"

#include <QMarginsF>
#include <QRectF>

#include <functional>

namespace tarvel::paper {

/// A rectangle of wrapped text.
struct Box {
    enum class Frame { None, Border, ShadedBorder, Underline, FaintUnderline, DashedUnderline };

    struct Look {
        const Face* face;
        double size;
        Align align = Align::Left;
        Frame frame = Frame::None;
        QMarginsF padding;
    };

    /// As high as the text needs.
    Box(QString text, const Look& look, QPointF topLeft, double width);

    double lineHeight() const { return Face::lineHeight(look.size); }
    double textTop() const { return rect.top() + look.padding.top(); }
    /// Makes the box higher, with its text in the middle.
    void centreIn(double height);

    QString text;
    Look look;
    std::vector<Face::Line> lines;
    QRectF rect;
};

/// A band across the page, such as one row of a table. Pages end between strips where they can.
struct Strip {
    void add(Box box);
    void add(Strip other, QPointF offset);
    /// Gives every box the height of the strip.
    void level();

    /// The lowest place, not below `limit`, where a cut goes through no line of text.
    double cutAbove(double limit) const;
    /// Paints what lies between two heights.
    void paint(QPainter& painter, double from, double to) const;

    std::vector<Box> boxes;
    double height = 0;
};

/// A block fitted to a width. Its strips are made when asked for, so a long table is never held laid out.
struct Flow {
    size_t size = 0;
    std::function<Strip(size_t)> strip;
    /// Stands above the first strip, and again at the top of each further page.
    Strip header;
};

struct Faces {
    Face regular;
    Face bold;
};

/// The flow refers to `block` and `faces`.
Flow layOut(const Block& block, const Faces& faces, double width);
Flow layOutTable(const tabular::Table& table, const Faces& faces, double width);

} // namespace tarvel::paper
