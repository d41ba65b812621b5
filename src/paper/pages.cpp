/*
 * Cuts a report into A4 pages and paints them. The constructor lays out and paginates the blocks
 * in order, recording for each page only slices: which strip of which flow, and between which
 * heights. Painting asks the flow for the strip again, so a flow must give the same strip for the
 * same index each time. The flows refer to the report and faces held here, so these must neither
 * move nor change once the layout has begun.
 */
#include "paper/pages.h"

#include "core/error.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <utility>

namespace tarvel::paper {
namespace {

constexpr double millimetre = 72 / 25.4;
// The wide margin is the edge that gets punched for filing.
constexpr QMarginsF portraitMargins = QMarginsF(20, 12, 12, 17) * millimetre;
constexpr QMarginsF landscapeMargins = QMarginsF(12, 17, 12, 17) * millimetre;
/// A strip that is no higher than this part of a page moves to the next page whole.
constexpr double highestWholeStrip = 1.0 / 3;
// In points. A high strip needs this much room, besides any header, to start on the current page,
// and cutting moves on by this much where no better cut is found.
constexpr double shortestSlice = 40;

Faces facesOf(Style style)
{
    const QString family = style == Style::Form ? "Liberation Serif" : "Liberation Sans";
    return {{family, false}, {family, true}};
}

} // namespace

// The style is read from m_report because the parameter has been moved from by then, which relies
// on m_report being declared before m_faces.
Pages::Pages(Report report) : m_report(std::move(report)), m_faces(facesOf(m_report.style))
{
    // Opened before any block, so that place has a page to add to and an empty report still has
    // one page.
    turnPage();
    for (const Block& block : m_report.blocks) {
        m_flows.push_back(layOut(block, m_faces, body().width()));
        paginate(m_flows.size() - 1);
    }
}

QPageLayout Pages::layout() const
{
    const bool upright = m_report.orientation == Orientation::Portrait;
    // The margins stay empty here because body takes its own off the full sheet.
    return {QPageSize(QPageSize::A4), upright ? QPageLayout::Portrait : QPageLayout::Landscape, {}};
}

QRectF Pages::body() const
{
    // An upright sheet of 595 by 842 points leaves a body of about 504 by 760.
    return QRectF({}, size()) - (m_report.orientation == Orientation::Portrait ? portraitMargins : landscapeMargins);
}

void Pages::paginate(size_t flowIndex)
{
    const Flow& flow = m_flows[flowIndex];
    const Slice header{flowIndex, std::nullopt, 0, flow.header.height};
    const double wholeLimit = body().height() * highestWholeStrip;
    // A table without rows still prints its headings.
    if (flow.size == 0) {
        if (header.to > m_room)
            turnPage();
        place(header);
    }
    for (size_t index = 0; index < flow.size; ++index) {
        const Strip strip = flow.strip(index);
        if (strip.boxes.empty()) { // a gap never starts a page
            // The part of a gap that does not fit is dropped, not carried over: with 4 points
            // left, a gap of 10 takes 4.
            place({flowIndex, index, 0, std::min(strip.height, m_room)});
            continue;
        }
        // A header is never left alone at the foot of a page.
        const double needed = (index == 0 ? header.to : 0) + (strip.height > wholeLimit ? shortestSlice : strip.height);
        // With a body 760 points high the limit is about 253. If 150 points are left, a strip of
        // 200 moves to the next page whole, while one of 300 starts here and is cut.
        const bool fits = needed <= m_room;
        if (!fits)
            turnPage();
        if (!fits || index == 0)
            place(header);

        double from = 0;
        // The lower bound on the limit keeps the cuts advancing even when a header leaves little
        // or no room on the page.
        while (strip.height - from > std::max(m_room, shortestSlice)) {
            const double cut = strip.cutAbove(from + std::max(m_room, shortestSlice));
            // A cut at or above `from` would gain nothing, as when a line is higher than the room;
            // then a fixed slice is taken through it.
            const double to = cut > from ? cut : from + shortestSlice;
            place({flowIndex, index, std::exchange(from, to), to});
            turnPage();
            place(header);
        }
        place({flowIndex, index, from, strip.height});
    }
}

// Slices are stacked in the order they are placed, so paint can work out their positions from
// their heights alone.
void Pages::place(const Slice& slice)
{
    m_pages.back().push_back(slice);
    m_room -= slice.to - slice.from;
}

void Pages::turnPage()
{
    m_pages.emplace_back();
    m_room = body().height();
}

// The result may be the cached strip, which the next call for another strip overwrites, so it is
// to be used at once.
const Strip& Pages::stripOf(const Slice& slice) const
{
    const Flow& flow = m_flows[slice.flow];
    if (!slice.strip)
        return flow.header;
    if (const std::pair asked(slice.flow, *slice.strip); m_lastAsked != asked) {
        m_lastStrip = flow.strip(*slice.strip);
        m_lastAsked = asked;
    }
    return m_lastStrip;
}

void Pages::paint(QPainter& painter, int page) const
{
    QPointF corner = body().topLeft();
    for (const Slice& slice : m_pages.at(page)) {
        painter.save();
        // Shifts the strip up by what earlier pages have shown, so that height `from` lands at the
        // corner.
        painter.translate(corner - QPointF(0, slice.from));
        stripOf(slice).paint(painter, slice.from, slice.to);
        painter.restore();
        corner.ry() += slice.to - slice.from;
    }
    if (m_report.style == Style::Listing || count() > 1)
        paintFooter(painter, page);
}

void Pages::paintFooter(QPainter& painter, int page) const
{
    constexpr double size = 7.5;
    const QString number = QString("Страница %1 из %2").arg(page + 1).arg(count());
    // The body's rectangle moved down past its own foot, so the footer lies in the bottom margin.
    const QRectF footer = body().translated(0, body().height() + 4 * millimetre);
    const Face& face = m_faces.regular;
    painter.setPen(Qt::darkGray);
    // Only the first line of a long title is drawn, and it stops at three quarters of the width,
    // clear of the page number.
    if (const auto title = face.wrap(m_report.title, size, footer.width() * 0.75); !title.empty())
        face.draw(painter, footer.topLeft(), m_report.title.left(title.front().length), size);
    face.draw(painter, footer.topRight() - QPointF(face.width(number, size), 0), number, size);
}

void Pages::print(QPagedPaintDevice& device, const std::function<bool(int)>& goOn) const
{
    const auto failure = [&] { return Error(QString("Не удалось напечатать «%1».").arg(m_report.title)); };
    QPainter painter;
    if (!painter.begin(&device))
        throw failure();
    // The user may have chosen other paper.
    const double scale = std::min(device.width() / size().width(), device.height() / size().height());
    // Device units per point. The smaller of the two ratios keeps the proportions and fits the
    // whole sheet on the paper.
    painter.scale(scale, scale);

    const QPageRanges wanted = device.pageRanges();
    bool first = true;
    for (int page = 0; page < count(); ++page) {
        // Page ranges count from 1.
        if (!wanted.isEmpty() && !wanted.contains(page + 1))
            continue;
        // Stopping is not an error: the painter's destructor ends the job with the pages painted
        // so far.
        if (goOn && !goOn(page))
            return;
        // Beginning to paint has already opened the first sheet. The flag, not the page number,
        // tells which is first, since the range may start further on.
        if (!std::exchange(first, false) && !device.newPage())
            throw failure();
        paint(painter, page);
    }
    if (!painter.end())
        throw failure();
}

} // namespace tarvel::paper
