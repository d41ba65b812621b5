#pragma once

#include "screens/journal.h"

class QTabWidget;

namespace tarvel {

/// A list's state, kept for the rest of the run after its window closes.
struct KeptList {
    Filter filter = everyRow();
    Order order;
    RowId current = 0;
    int rowHeight = 0;
    /// What its filter boxes showed, and which of them were in force.
    FiltersShown filters;
};

/// What a paged journal keeps for the run: its current page, and the state of each page's list.
struct KeptPages {
    int page = 0;
    std::vector<std::optional<KeptList>> lists;
};

/// One page of a paged journal: a list of its own, and what fills the frame around it.
struct Page {
    QString caption;
    Query rows;
    Access access;
    Columns columns;
    LayoutMemory memory;
    FrameSteps steps;
    /// A page that the user's rights close cannot be chosen.
    bool isEnabled = true;
};

/// Several journals in one window of the main window, a page each, in a frame of their own (its heading, the
/// commands of the whole window, its legends). For the rest of the run after the window closes, each page's list
/// keeps its filter, order, current row and row height, and the window its current page, so that it reopens there.
/// The memory is declared by the register; a read-only twin that shares it opens where the editable one was left.
/// A read-only window shows every list read-only, whatever its page's access.
/// A page's list and frame are made when it is first shown or asked for: a page never shown keeps what it kept.
class PagedJournal : public Journal {
public:
    PagedJournal(Desk& desk, const Frame& frame, const std::vector<Page>& pages, const Kept<KeptPages>& memory,
                 bool isReadOnly = false);
    ~PagedJournal() override;

    RecordList& list(int page);
    /// The list of the page over that table, made if it was not yet; none when no page shows the table.
    RecordList* listOver(const Table& table);
    bool isReadOnly() const { return m_isReadOnly; }
    int currentPage() const;
    void setCurrentPage(int page);

private:
    void makePage(int page);
    /// Makes the page that the user has turned to; when that fails, says why and turns back.
    void turnTo(int page);
    void keep() const;

    Desk& m_desk;
    KeptPages& m_kept;
    const std::vector<Page> m_pages;
    const bool m_isReadOnly;
    QTabWidget* m_tabs;
    std::vector<RecordList*> m_lists; // null until the page is made
    int m_shown = -1; // the page last made in view
};

/// The paged journal that a page's list stands in, if it stands in one.
PagedJournal* pagedJournalOf(const QWidget& list);

/// Opens a paged journal in the main window.
PagedJournal& openPagedJournal(Desk& desk, const Frame& frame, const std::vector<Page>& pages,
                               const Kept<KeptPages>& memory, bool isReadOnly = false);

} // namespace tarvel
