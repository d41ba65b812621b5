#pragma once

#include "paper/strip.h"

#include <QPageLayout>

#include <optional>

class QPagedPaintDevice;

namespace tarvel::paper {

/// A report cut into pages. It keeps only where each page begins and ends, and sets a page when it is painted.
class Pages {
public:
    explicit Pages(Report report);
    Q_DISABLE_COPY_MOVE(Pages)

    const Report& report() const { return m_report; }
    /// At least 1.
    int count() const { return int(m_pages.size()); }
    QPageLayout layout() const;
    /// In points.
    QSizeF size() const { return layout().fullRect().size(); }

    /// The painter's units are points, from the corner of the sheet. Pages count from 0.
    void paint(QPainter& painter, int page) const;
    /// Sends the device's page ranges, or every page, to a printer or a PDF writer.
    /// `goOn` is asked before each page, and can stop the job.
    void print(QPagedPaintDevice& device, const std::function<bool(int page)>& goOn = {}) const;

private:
    /// All or some of the height of one strip.
    struct Slice {
        size_t flow;
        std::optional<size_t> strip; // none: the flow's header
        double from;
        double to;
    };

    QRectF body() const;
    void paginate(size_t flow);
    void place(const Slice& slice);
    void turnPage();
    const Strip& stripOf(const Slice& slice) const;
    void paintFooter(QPainter& painter, int page) const;

    Report m_report;
    Faces m_faces;
    std::vector<Flow> m_flows;
    std::vector<std::vector<Slice>> m_pages;
    double m_room = 0; // left on the last page

    // A long text runs over many pages, and is wrapped once for them all.
    mutable std::optional<std::pair<size_t, size_t>> m_lastAsked;
    mutable Strip m_lastStrip;
};

} // namespace tarvel::paper
