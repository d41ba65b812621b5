#include "screens/paged_journal.h"

#include <QLayout>
#include <QTabWidget>

namespace tarvel {

namespace {

void restore(RecordList& list, const KeptList& kept)
{
    Selection& rows = list.rows();
    rows.setOrder(kept.order);
    rows.show(kept.filter);
    if (kept.current)
        rows.moveToRow(kept.current); // a row deleted meanwhile leaves the list where its filter puts it
    if (kept.rowHeight)
        list.setRowHeight(kept.rowHeight);
}

KeptList stateOf(const RecordList& list)
{
    const Selection& rows = list.rows();
    return {.filter = rows.filter(), .order = rows.order(), .current = rows.currentId(), .rowHeight = list.rowHeight()};
}

} // namespace

PagedJournal::PagedJournal(Desk& desk, const Frame& frame, const std::vector<Page>& pages,
                           const Kept<KeptPages>& memory, bool isReadOnly)
    : m_desk(desk), m_kept(desk.kept(memory)), m_tabs(new QTabWidget)
{
    setObjectName(frame.name);
    QStringList shapes;
    for (const Page& page : pages)
        shapes += Declarations::shapeOf(page.rows.table(), page.columns);
    desk.declarations.screen(frame.name, shapes.join("; "));
    m_kept.lists.resize(std::max(m_kept.lists.size(), pages.size()));
    for (const Page& page : pages) {
        m_tabs->addTab(&makePage(page, isReadOnly), page.caption);
        m_tabs->setTabEnabled(m_tabs->count() - 1, page.isEnabled);
    }
    setCurrentPage(m_kept.page);
    // A page that the user may not enter is never the one shown, whichever the tab widget chose.
    for (int page = 0; !m_tabs->isTabEnabled(m_tabs->currentIndex()) && page < m_tabs->count(); ++page)
        setCurrentPage(page);
    setUp(*m_tabs, frame, Kind::Window);
}

PagedJournal::~PagedJournal()
{
    keep();
}

int PagedJournal::currentPage() const
{
    return m_tabs->currentIndex();
}

void PagedJournal::setCurrentPage(int page)
{
    if (m_tabs->isTabEnabled(page))
        m_tabs->setCurrentIndex(page);
}

QWidget& PagedJournal::makePage(const Page& page, bool isReadOnly)
{
    RecordList& list =
        recordList(m_desk, page.rows, isReadOnly ? Access::readOnly() : page.access, page.columns, page.memory);
    const int number = int(m_lists.size());
    m_lists.push_back(&list);
    if (const std::optional<KeptList>& kept = m_kept.lists[number])
        restore(list, *kept);
    Frame frame{.name = objectName() + QString::number(number + 1)};
    m_desk.declarations.journal(frame.name, page.rows, page.columns);
    compose(frame, list, page.steps);
    return *new Journal(list, frame, Journal::Kind::Page);
}

void PagedJournal::keep() const
{
    for (size_t page = 0; page < m_lists.size(); ++page)
        m_kept.lists[page] = stateOf(*m_lists[page]);
    m_kept.page = currentPage();
}

PagedJournal& openPagedJournal(Desk& desk, const Frame& frame, const std::vector<Page>& pages,
                               const Kept<KeptPages>& memory, bool isReadOnly)
{
    auto* journal = new PagedJournal(desk, frame, pages, memory, isReadOnly);
    desk.workspace.open(journal, frame.extent.value_or(desk.journalExtent()));
    return *journal;
}

} // namespace tarvel
