#include "screens/paged_journal.h"

#include "ui/messages.h"

#include <QLayout>
#include <QScopeGuard>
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
    return {.filter = rows.filter(),
            .order = rows.order(),
            .current = rows.currentId(),
            .rowHeight = list.rowHeight(),
            .filters = list.filtersShown()};
}

/// What stands in a tab until its page is made.
QWidget& placeholder()
{
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins({});
    return *holder;
}

} // namespace

// Made inside the workspace, and each page inside its tab, so that their widgets are styled once.
PagedJournal::PagedJournal(Desk& desk, const Frame& frame, const std::vector<Page>& pages,
                           const Kept<KeptPages>& memory, bool isReadOnly)
    : Journal(&desk.workspace), m_desk(desk), m_kept(desk.kept(memory)), m_pages(pages), m_isReadOnly(isReadOnly),
      m_tabs(new QTabWidget), m_lists(pages.size(), nullptr)
{
    setObjectName(frame.name);
    QStringList shapes;
    for (const Page& page : pages)
        shapes += Declarations::shapeOf(page.rows.table(), page.columns);
    desk.declarations.screen(frame.name, shapes.join("; "));
    for (int number = 0; const Page& page : pages)
        desk.declarations.journal(frame.name + QString::number(++number), page.rows, page.columns);
    m_kept.lists.resize(std::max(m_kept.lists.size(), pages.size()));
    for (const Page& page : pages) {
        m_tabs->addTab(&placeholder(), page.caption);
        m_tabs->setTabEnabled(m_tabs->count() - 1, page.isEnabled);
    }
    setUp(*m_tabs, frame, Kind::Window);
    setCurrentPage(m_kept.page);
    // A page that the user may not enter is never the one shown, whichever the tab widget chose.
    for (int page = 0; !m_tabs->isTabEnabled(m_tabs->currentIndex()) && page < m_tabs->count(); ++page)
        setCurrentPage(page);
    if (!m_pages.empty())
        makePage(m_shown = currentPage());
    QObject::connect(m_tabs, &QTabWidget::currentChanged, this, [this](int page) {
        if (page >= 0)
            turnTo(page);
    });
}

PagedJournal::~PagedJournal()
{
    keep();
    // The tabs go after this part of the window, and may change their current one as they go.
    QObject::disconnect(m_tabs, nullptr, this, nullptr);
}

RecordList& PagedJournal::list(int page)
{
    makePage(page);
    return *m_lists.at(page);
}

RecordList* PagedJournal::listOver(const Table& table)
{
    for (int page = 0; page < int(m_pages.size()); ++page) {
        if (&m_pages[page].rows.table() == &table)
            return &list(page);
    }
    return nullptr;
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

// A cell left open on the page left is settled by its grid, with its page in view.
void PagedJournal::turnTo(int page)
{
    if (attempt([&] { makePage(page); }))
        m_shown = page;
    else // later, as the tab bar is still in the middle of its change
        QMetaObject::invokeMethod(this, [this] { setCurrentPage(m_shown); }, Qt::QueuedConnection);
}

void PagedJournal::makePage(int number)
{
    if (m_lists.at(number))
        return;
    const Page& page = m_pages[number];
    RecordList& list =
        recordList(m_desk, page.rows, m_isReadOnly ? Access::readOnly() : page.access, page.columns, page.memory);
    // A page that could not be made whole is made anew the next time.
    auto unmade = qScopeGuard([&] {
        m_lists[number] = nullptr;
        delete &list;
    });
    m_lists[number] = &list;
    list.letUserSizeRows();
    if (const std::optional<KeptList>& kept = m_kept.lists[number])
        restore(list, *kept);
    Frame frame{.name = objectName() + QString::number(number + 1)};
    compose(frame, list, page.steps);
    unmade.dismiss();
    // The boxes exist once the frame is composed.
    if (const std::optional<KeptList>& kept = m_kept.lists[number])
        list.showFiltersAgain(kept->filters);
    QWidget* holder = m_tabs->widget(number);
    auto* journal = new Journal(list, frame, Journal::Kind::Page, holder);
    holder->layout()->addWidget(journal);
    journal->show(); // a page made while its tab is in view shows at once, not at the next turn
}

void PagedJournal::keep() const
{
    for (size_t page = 0; page < m_lists.size(); ++page) {
        if (m_lists[page])
            m_kept.lists[page] = stateOf(*m_lists[page]);
    }
    m_kept.page = currentPage();
}

PagedJournal* pagedJournalOf(const QWidget& list)
{
    for (QWidget* around = list.parentWidget(); around; around = around->parentWidget()) {
        if (auto* journal = dynamic_cast<PagedJournal*>(around))
            return journal;
    }
    return nullptr;
}

PagedJournal& openPagedJournal(Desk& desk, const Frame& frame, const std::vector<Page>& pages,
                               const Kept<KeptPages>& memory, bool isReadOnly)
{
    auto* journal = new PagedJournal(desk, frame, pages, memory, isReadOnly);
    desk.workspace.open(journal, frame.extent.value_or(desk.journalExtent()));
    return *journal;
}

} // namespace tarvel
