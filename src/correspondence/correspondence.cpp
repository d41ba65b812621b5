#include "correspondence/correspondence.h"

#include "correspondence/incoming.h"
#include "correspondence/journal.h"
#include "screens/entry.h"

namespace tarvel::correspondence {

namespace {

/// In the order of their tabs.
std::vector<PageDescription> journalPages()
{
    return {incomingPage()};
}

} // namespace

void v(Desk& desk)
{
    enter(desk, {.openJournal = [&desk] {
              const std::vector<PageDescription> pages = journalPages();
              startAfresh(desk, pages);
              vxis(desk, pages);
          }});
}

Listing journalListing(Desk& desk)
{
    const Rights& rights = desk.rights;
    const PageDescription incoming = incomingPage();
    return {"Входящие документы", rights.incoming.open, pageRows(desk, incoming.fields),
            incomingColumns(nullptr, numberingOf(desk.db, desk.settings.basaooo, Kind::Incoming))};
}

} // namespace tarvel::correspondence
