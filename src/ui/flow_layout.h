/*
 * Answers Qt's layout calls from one list of items, wrapping them afresh for whatever width is
 * asked about.
 */
#pragma once

#include <QLayout>

namespace tarvel {

/// Lays its items out like words in a paragraph, on a common bottom line.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(int gap);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override { m_items += item; }
    int count() const override { return int(m_items.size()); }
    // Null outside the list, which is how Qt's walks over a layout know to stop.
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Rectangles count from the layout's top left corner; setGeometry() shifts them into place.
    struct Placement {
        QList<std::pair<QLayoutItem*, QRect>> items;
        QSize size{0, 0};
    };
    Placement place(int width) const;

    // Owned here until takeAt() hands one over.
    QList<QLayoutItem*> m_items;
    int m_gap;
};

} // namespace tarvel
