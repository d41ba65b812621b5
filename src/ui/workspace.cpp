/*
 * Stacks pages over an optional backdrop, with the last opened on top and the only one visible.
 * Closing runs through the event filter, which asks mayLeave, drops the page from the stack and
 * gives focus to the one beneath. Opening, closing and resizing all end in the same layout pass.
 */
#include "ui/workspace.h"

#include "ui/typing.h"

#include <QCloseEvent>
#include <QDialog>
#include <QStyle>

namespace tarvel {

namespace {

constexpr QSize designedSize(1100, 620);

} // namespace

void Workspace::setBackdrop(QWidget* backdrop)
{
    delete m_backdrop;
    m_backdrop = backdrop;
    backdrop->setParent(this);
    backdrop->lower();
    arrange();
}

void Workspace::open(QWidget* page, Extent extent)
{
    if (page->parentWidget() != this)
        page->setParent(this); // which styles it all again, even under the same parent
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->setAutoFillBackground(true);
    page->installEventFilter(this);
    m_pages.push_back({page, extent});
    arrange();
    page->setFocus();
}

bool Workspace::closeAll()
{
    for (QDialog* dialog : window()->findChildren<QDialog*>()) {
        if (dialog->isVisible() && !dialog->isModal() && !dialog->close())
            return false;
    }
    // Ends because the event filter takes each page that agrees to close off the stack; the first
    // refusal stops it, with the pages beneath still open.
    while (!m_pages.empty()) {
        if (!m_pages.back().widget->close())
            return false;
    }
    return true;
}

void Workspace::resizeEvent(QResizeEvent*)
{
    arrange();
}

bool Workspace::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Close)
        return false;
    auto* page = static_cast<QWidget*>(watched);
    if (!mayLeave(*page)) {
        // An ignored close event makes close() return false, which closeAll relies on to stop.
        event->ignore();
        return true;
    }
    // Before the page is deleted by its close attribute, so that the layout never touches a dead
    // pointer.
    std::erase_if(m_pages, [page](const Page& open) { return open.widget == page; });
    arrange();
    if (!m_pages.empty())
        m_pages.back().widget->setFocus();
    return false;
}

void Workspace::arrange()
{
    for (const auto& [page, extent] : m_pages) {
        // In an area of 1000 by 700 a designed page gets 1000 by 620, 40 down from the top.
        const QSize wanted = extent == Extent::Whole ? size() : designedSize.boundedTo(size());
        page->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, wanted, rect()));
        page->setVisible(page == m_pages.back().widget);
    }
    if (m_backdrop) {
        m_backdrop->setGeometry(rect());
        m_backdrop->setVisible(m_pages.empty() || m_pages.back().extent == Extent::Designed);
    }
}

} // namespace tarvel
