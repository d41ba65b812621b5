/*
 * Shows sheets in one column, placed by the scroll bars and the scale alone. Painting and the
 * current page are both worked out from the vertical bar's value divided by the pitch, so the two
 * agree. A new zoom or size goes through rescale, which sets scale, ranges and position together.
 */
#include "ui/page_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace tarvel {
namespace {

constexpr int gap = 14; // around each sheet
constexpr int scrollStep = 30;
constexpr QColor deskColour(0x8b, 0x93, 0x9e);

} // namespace

PageView::PageView(const paper::Pages& pages) : m_pages(pages)
{
    setAccessibleName("Страницы отчета");
    setFrameShape(NoFrame);
    // A bar that came and went would change the width that the page is fitted to.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(scrollStep);
    horizontalScrollBar()->setSingleStep(scrollStep);
}

void PageView::showPage(int page)
{
    page = std::clamp(page, 0, m_pages.count() - 1);
    verticalScrollBar()->setValue(page * pitch());
    // Set last, since the bar stops short of a late page where the column ends, and eye level
    // could then name an earlier one.
    setCurrent(page);
}

void PageView::setZoom(Zoom zoom)
{
    m_zoom = zoom;
    rescale();
    if (zoom == Zoom(Fit::Page))
        showPage(m_current);
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), deskColour);
    painter.setRenderHint(QPainter::Antialiasing);

    const int top = verticalScrollBar()->value();
    const int left = std::max(gap, (viewport()->width() - sheetSize().width()) / 2) - horizontalScrollBar()->value();
    // With a pitch of 1000 and a height of 800, a top of 900 paints pages 0 and 1. The gap under
    // the last sheet would count as one page more, hence the limit.
    const int last = std::min((top + viewport()->height()) / pitch(), m_pages.count() - 1);
    for (int page = top / pitch(); page <= last; ++page) {
        painter.resetTransform();
        painter.translate(left, gap + page * pitch() - top);
        painter.fillRect(QRect({}, sheetSize()), Qt::white);
        painter.scale(m_scale, m_scale);
        m_pages.paint(painter, page);
    }
}

void PageView::resizeEvent(QResizeEvent*)
{
    rescale();
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Home)
        showPage(0);
    else if (event->key() == Qt::Key_End)
        showPage(m_pages.count() - 1);
    else
        QAbstractScrollArea::keyPressEvent(event);
}

void PageView::scrollContentsBy(int, int dy)
{
    if (dy != 0) {
        // Half a pitch at most: where three sheets fit, the middle of the window would name the
        // second while the first is at the top.
        const int eyeLevel = verticalScrollBar()->value() + std::min(viewport()->height(), pitch()) / 2;
        setCurrent(std::min(eyeLevel / pitch(), m_pages.count() - 1));
    }
    viewport()->update();
}

double PageView::wantedScale() const
{
    const double realSize = logicalDpiX() / 72.0;
    if (const int* percent = std::get_if<int>(&m_zoom))
        return realSize * *percent / 100;
    const double toWidth = (viewport()->width() - 2 * gap) / m_pages.size().width();
    const double toHeight = (viewport()->height() - 2 * gap) / m_pages.size().height();
    // A window smaller than its gaps would give a negative scale; a tenth of the real size is the
    // least.
    return std::max(realSize / 10, m_zoom == Zoom(Fit::Width) ? toWidth : std::min(toWidth, toHeight));
}

void PageView::rescale()
{
    QScrollBar& down = *verticalScrollBar();
    // Taken in pages before the scale changes, as the pitch follows it: 1500 at a pitch of 1000 is
    // 1.5, which becomes 900 at 600.
    const double place = double(down.value()) / pitch();
    const int page = m_current;
    m_scale = wantedScale();

    // The range comes before the value, which the bar would otherwise cut to the old one.
    down.setRange(0, std::max(0, m_pages.count() * pitch() + gap - viewport()->height()));
    down.setPageStep(m_zoom == Zoom(Fit::Page) ? pitch() : viewport()->height());
    down.setValue(qRound(place * pitch()));
    horizontalScrollBar()->setRange(0, std::max(0, sheetSize().width() + 2 * gap - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    // Moving the bar may have changed the current page by eye level; a rescale keeps it.
    setCurrent(page);
    viewport()->update();
}

QSize PageView::sheetSize() const
{
    return (m_pages.size() * m_scale).toSize();
}

int PageView::pitch() const
{
    return sheetSize().height() + gap;
}

void PageView::setCurrent(int page)
{
    if (std::exchange(m_current, page) != page)
        emit currentPageChanged(page);
}

} // namespace tarvel
