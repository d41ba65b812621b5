#pragma once

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QStyledItemDelegate>

#include <optional>
#include <vector>

// What a Grid is made of.

namespace tarvel {

class Grid;

/// A cell's box whose text was refused and has not been changed since.
bool isRefusedAsTyped(const QWidget& box);
/// What is typed in a cell's box, of either kind.
QString typedIn(const QWidget& box);

class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(Grid& grid);

    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& cell, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& cell) const override;

private:
    QVariant read(const QModelIndex& cell, int role) const;
    /// The cell's text, or while the file is busy the one that it showed last, so that a lock blanks no cell.
    QString textOf(const QModelIndex& cell) const;

    Grid& m_grid;
    mutable QHash<std::pair<qint64, int>, QString> m_shown; // by row id and column, the latest shown
    mutable QHash<std::pair<qint64, int>, QString> m_shownBefore; // those shown before them
};

class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(Grid& grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& cell) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& cell) const override;
    void setEditorData(QWidget* box, const QModelIndex& cell) const override;
    void setModelData(QWidget* box, QAbstractItemModel* model, const QModelIndex& cell) const override;
    void updateEditorGeometry(QWidget* box, const QStyleOptionViewItem& option, const QModelIndex& cell) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&) override
    {
        return false; // check boxes are the grid's business
    }

private:
    Grid& m_grid;
};

/// Headers that wrap, and are tinted over the columns filled from directories.
class GridHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit GridHeader(Grid& grid);

    /// The least width at which a column's header takes no more than two lines.
    int leastWidth(int column) const;

signals:
    void released();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int column) const override;
    QSize sectionSizeFromContents(int column) const override;
    void changeEvent(QEvent* event) override;

private:
    QFont captionFont() const;
    /// What the direction mark takes beside the caption, where the grid shows one.
    int markRoom() const;
    void paintMark(QPainter* painter, const QRect& rect) const;
    /// Of the caption font. A grid of many columns measures its headers at every change of its width.
    const QFontMetrics& captionMetrics() const;

    /// What a header's caption needs, measured once: a grid of many columns is asked at every change of its width.
    struct CaptionWidths {
        int whole = 0; // 0 where not yet measured, else at least 1
        int least = 0;
    };
    const CaptionWidths& captionWidths(int column) const;

    Grid& m_grid;
    mutable std::optional<QFontMetrics> m_captionMetrics;
    mutable std::vector<CaptionWidths> m_captionWidths;
};

} // namespace tarvel
