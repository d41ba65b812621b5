#pragma once

#include "paper/pages.h"

#include <QAbstractScrollArea>

namespace tarvel {

/// The pages of a report, one under another. Only those in sight are painted.
class PageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class Fit { Width, Page };
    /// A way to fit the window, or a percentage of the paper's real size.
    using Zoom = std::variant<Fit, int>;

    explicit PageView(const paper::Pages& pages);

    const paper::Pages& pages() const { return m_pages; }
    /// Counts from 0.
    int currentPage() const { return m_current; }
    void showPage(int page);
    void setZoom(Zoom zoom);

signals:
    void currentPageChanged(int page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double wantedScale() const;
    void rescale();
    QSize sheetSize() const;
    int pitch() const;
    void setCurrent(int page);

    const paper::Pages& m_pages;
    Zoom m_zoom = Fit::Width;
    double m_scale = 1; // pixels in a point
    int m_current = 0;
};

} // namespace tarvel
