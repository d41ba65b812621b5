/*
 * Opens the claim card, puts its pages, buttons and footer together, and keeps the claim filled
 * from its instances. `yskkar` refreshes the selection, locks it for a reader and runs the card,
 * which works on the same selection as the journal and so moves the journal's current row. Outside
 * release 28 the instances' data is written into the claim before the card is printed, after each
 * step and on closing. The counts on the buttons are held by one `CardCounts`, which every button
 * that opens a further screen reports back to.
 */
#include "claims/card.h"

#include "claims/card_parts.h"
#include "claims/documents.h"
#include "claims/files.h"
#include "claims/rules/card_print.h"
#include "core/error.h"
#include "data/claim_files.h"
#include "data/claims.h"
#include "screens/office_output.h"
#include "screens/printing.h"
#include "store/waiting.h"

namespace tarvel::claims {

namespace {

using namespace ysk;

Items printing(ClaimCard& claim)
{
    Desk& desk = claim.desk();
    Selection& claims = claim.claims();
    // Of the one claim shown: the rows that the card steps through stay as they are.
    const auto shown = [&desk, &claims] {
        // The fill has to come before the read below, or the print would lack what the instances
        // have just supplied. The row is then read from the database by its id, not taken from the
        // selection.
        if (!desk.isRelease28())
            fillFromInstances(desk, claims, claims.currentId());
        return desk.db.row(table, claims.currentId());
    };
    const auto onPaper = [&desk, shown](Destination to) { printReport(karysk(shown(), desk.release), to); };
    const auto inOffice = [&desk, shown] { showLines(desk, cardLines(shown(), officeSuite(desk), desk.release)); };
    const auto document = [&desk, &claims] { printysk(desk, claims.current()); };
    return {printControls(desk, "Печать карточки", onPaper, inOffice),
            button("Печать иска", document).withIcon("file-earmark-text")};
}

Items fileButtons(ClaimCard& claim)
{
    Desk& desk = claim.desk();
    Selection& claims = claim.claims();
    CardCounts& counts = claim.counts;
    // The right to edit is asked for when the button is pressed, so it is that of the claim shown
    // then and not of the one the card was opened on. `fromCard` has the captions counted again
    // when the screen returns.
    Button& pages = button("Изображения", counts.fromCard([&desk, &claims] {
                        yskfoto(desk, claims.current(), !claims.mayEditCurrent());
                    })).withIcon("images");
    Button& office = button("Файлы Office", counts.fromCard([&desk, &claims] {
                         ay1(desk, claims.current(), !claims.mayEditCurrent());
                     })).withIcon("files");
    Button& documents = button("Доп. документы", counts.fromCard([&desk, &claims] {
                            yskdop(desk, claims.current(), !claims.mayEditCurrent());
                        })).withIcon("list-ul");
    counts.counted(pages, yfot::table, [&desk](const Row& row) { return scannedPageCount(desk.db, row); }, "Фото иска");
    counts.counted(
        office, prdofisy::table, [&desk](const Row& row) { return officeFileCount(desk.db, row); }, "Файлы Office");
    // In release 28 the button is there but carries no count.
    if (!desk.isRelease28())
        counts.counted(
            documents, yskshab0::table,
            [&desk](const Row& row) { return desk.db.count(rowsWith(yskshab0::np, row[nn])); }, "Доп. документы");
    return {pages, office, documents};
}

Item pages(ClaimCard& claim)
{
    std::vector<Tab> tabs{{"Общие сведения", claimPage(claim)}};
    // One tab for each instance follows the general page, in the order that `instances` gives
    // them.
    for (const Instance* instance : instances()) {
        const Item page = claim.isRelease28() ? singleInstancePage(claim, *instance) : instancePage(claim, *instance);
        tabs.push_back({textsOf(*instance).page, page});
    }
    return Tabs(tabs);
}

/// What the card does when it leaves a claim, by a step or by closing: the instances' first rows go into the claim, as
/// part of the person's leaving it, which waits for a busy file.
void fillWhenLeaving(Desk& desk, Card& card)
{
    if (desk.isRelease28())
        return;
    Selection& claims = card.rows();
    // A fill reads the instances to write the claim, and its wait is a write's from that first read: whether it
    // changes anything is known only once they are read.
    const auto fill = [&desk, &claims](RowId claim) {
        attempt([&] {
            // The object has a name so that it lives until the fill is over; an unnamed one would
            // be gone before the first read.
            const AskedWrite filling;
            fillFromInstances(desk, claims, claim);
        });
    };
    // By the time the signal comes the selection already stands on the new claim, so the id of the
    // one being left has to be remembered. On a step from 7 to 8 the handler fills 7 and then
    // stores 8. It is shared because the handler lives on after this function returns.
    auto shown = std::make_shared<RowId>(claims.currentId());
    QObject::connect(&claims, &Selection::currentChanged, &card, [&claims, shown, fill] {
        fill(*shown);
        *shown = claims.currentId();
    });
    // Closing makes no step, so the claim shown last is filled here. The card is the context of
    // both connections, which ends them with it while the selection lives on.
    QObject::connect(&card, &QDialog::finished, &card, [&claims, fill] { fill(claims.currentId()); });
}

void showCard(Desk& desk, Selection& claims, bool fromHearing)
{
    Card card(desk, claims, CardName::withTwin("yskkar", "wp"), "Карточка Иска");
    // Not a leak: the constructor makes the card its parent, and the card deletes it.
    CardCounts& counts = *new CardCounts(desk, claims, card);
    ClaimCard claim{card, counts, fromHearing};
    // Qt calls handlers in the order of their connection. Connected after `CardCounts` and before
    // the pages and buttons are built, this fills the claim being left once the step is noted, but
    // ahead of the handlers that the content connects.
    fillWhenLeaving(desk, card);

    const VBox body{cardHeader(claim), registration(claim), pages(claim)};
    // A card opened from a hearing shows that one claim, so it gets no step buttons.
    const bool steps = !desk.isRelease28() && !fromHearing;
    const Items footer{shownIf(steps, card.stepButtons(followedBy("переход в иск рег. № ", nndop))),
                       card.accessButton("popolzysk", visibility)};
    card.setContent(body, footer + printing(claim) + fileButtons(claim) + Items{Stretch{}, card.exitButton()});
    card.setPreferredSize(1320);
    card.focus(nomeru);
    card.run();
}

} // namespace

void yskkar(Desk& desk, Selection& claims, bool readOnly, RowId created, bool fromHearing)
{
    // Reread first, so that the check below and the card see the claim as it is now in the
    // database.
    claims.reread();
    if (claims.current()[nn] == 0)
        return notice("Выберите Иск!");
    if (readOnly)
        claims.lockRows([created](const Row& row) { return row.id() != created; });
    // The selection belongs to the caller, so the lock has to go however this function is left, by
    // an exception too. Without `readOnly` nothing was locked here, and any lock of the caller's
    // is left alone.
    const auto unlock = qScopeGuard([&claims, readOnly] {
        if (readOnly)
            claims.lockRows({});
    });
    showCard(desk, claims, fromHearing);
}

} // namespace tarvel::claims
