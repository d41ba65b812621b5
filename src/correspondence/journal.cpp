#include "correspondence/journal.h"

#include "correspondence/card.h"
#include "correspondence/print.h"
#include "data/correspondence.h"

namespace tarvel::correspondence {

namespace {

const Kept<KeptPages> journalMemory;

/// The window for those who only read has no calendar, and no legend of the directories' colour: none of its cells
/// is filled from a directory.
Frame journalFrame(Desk& desk, bool isReadOnly)
{
    return {
        .name = isReadOnly ? "vxisp" : "vxis",
        .heading = "Документы организации " + desk.settings.basaooo1.trimmed(),
        .buttons = {button("Отчеты", [&desk] { otchetsi(desk); }).withIcon("list-ul"),
                    shownIf(!isReadOnly,
                            button("Календарь", [&desk] { correspondenceCalendar(desk); }).withIcon("calendar3")),
                    button("Организация", [&desk] { desk.links.org(); }).withIcon("info-circle")},
        .status = {shownIf(!isReadOnly, directoryLegend(desk, " - Поля с заполнением из справочников (DblClk)")),
                   legend(desk.reminderColour(), " - Документы на контроле с просроченной датой контроля")},
    };
}

/// The page of the card opened last in this run, and the first page until a card has been opened: a page that was
/// only looked at is not where the journal reopens.
int reopeningPage(Desk& desk, const std::vector<PageDescription>& pages)
{
    const std::optional<Kind> card = lastCardKind(desk);
    for (size_t page = 0; card && page < pages.size(); ++page)
        if (pages[page].kind == *card)
            return int(page);
    return 0;
}

} // namespace

PagedJournal& vxis(Desk& desk, const std::vector<PageDescription>& pages, bool isReadOnly)
{
    std::vector<Page> made;
    for (const PageDescription& page : pages) {
        const Numbering numbering = numberingOf(desk.db, desk.settings.basaooo, page.kind);
        made.push_back(correspondencePage(desk, page, numbering, isReadOnly));
    }
    const int reopened = reopeningPage(desk, pages);
    desk.kept(journalMemory).page = reopened;
    // Reopening on the outgoing or internal page logs that page once here, and its coming to the front again.
    if (reopened > 0)
        desk.log(pages[size_t(reopened)].texts.visited + desk.settings.basaooo1.trimmed());
    return openPagedJournal(desk, journalFrame(desk, isReadOnly), made, journalMemory, isReadOnly);
}

void startAfresh(Desk& desk, const std::vector<PageDescription>& pages)
{
    KeptPages& kept = desk.kept(journalMemory);
    for (size_t page = 0; page < pages.size() && page < kept.lists.size(); ++page) {
        std::optional<KeptList>& list = kept.lists[page];
        if (list && pages[page].rules.startsAfreshOnEntry) {
            list->filter = everyRow();
            list->order = defaultOrder(pages[page].fields);
            list->filters.inForce = -1;
        }
    }
}

} // namespace tarvel::correspondence
