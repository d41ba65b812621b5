/*
 * Ties the three kinds of document together for the rest of the program: it opens the common
 * journal, editable through v or read-only through vp, and supplies a listing per kind. Both
 * entries go through enterJournal, so they differ in one flag. The listings take their rows and
 * columns from the same page descriptions and column functions as the journal.
 */
#include "correspondence/correspondence.h"

#include "correspondence/incoming.h"
#include "correspondence/internal.h"
#include "correspondence/journal.h"
#include "correspondence/outgoing.h"
#include "screens/entry.h"

namespace tarvel::correspondence {

namespace {

/// In the order of their tabs.
std::vector<PageDescription> journalPages()
{
    return {incomingPage(), outgoingPage(), internalPage()};
}

/// Entered from the menu, the incoming page starts afresh; the others reopen as they were left in either window.
void enterJournal(Desk& desk, bool isReadOnly)
{
    enter(desk, {.logText = "Канцелярия", .openJournal = [&desk, isReadOnly] {
                     // The descriptions are built when the journal opens, and the same vector
                     // serves both calls. startAfresh has to come first, so that vxis shows pages
                     // that are already reset.
                     const std::vector<PageDescription> pages = journalPages();
                     startAfresh(desk, pages);
                     vxis(desk, pages, isReadOnly);
                 }});
}

} // namespace

void v(Desk& desk)
{
    enterJournal(desk, false);
}

void vp(Desk& desk)
{
    enterJournal(desk, true);
}

Listing journalListing(Desk& desk)
{
    const Rights& rights = desk.rights;
    const PageDescription incoming = incomingPage();
    // With a null desk the columns come without working pickers, as a listing has no card or page
    // to write a choice into. The numbering still needs the organisation from the settings,
    // because the number column sorts by it.
    return {"Входящие документы", rights.incoming.open, pageRows(desk, incoming.fields),
            incomingColumns(nullptr, numberingOf(desk.db, desk.settings.basaooo, Kind::Incoming))};
}

Listing outgoingListing(Desk& desk)
{
    return {"Исходящие документы", desk.rights.outgoing.open, pageRows(desk, outgoingPage().fields),
            outgoingColumns(nullptr, numberingOf(desk.db, desk.settings.basaooo, Kind::Outgoing))};
}

Listing internalListing(Desk& desk)
{
    return {"Внутренние документы", desk.rights.internal.open, pageRows(desk, internalPage().fields),
            internalColumns(nullptr, numberingOf(desk.db, desk.settings.basaooo, Kind::Internal))};
}

} // namespace tarvel::correspondence
