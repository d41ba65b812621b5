/*
 * Puts into the desk's links the functions that open the modules' screens, each bound to this
 * desk. The menus and the journal export reach the screens through these links and so need no
 * headers of the modules. Single screens are assigned to named links, while journals are appended
 * to one shared list, whose order is the order in which the export offers them.
 */
#include "app/links.h"

#include "assignments/assignments.h"
#include "assignments/directories.h"
#include "attorney/attorney.h"
#include "claims/claims.h"
#include "claims/courts.h"
#include "claims/journal.h"
#include "complaints/card.h"
#include "complaints/complaints.h"
#include "complaints/directories.h"
#include "complaints/journal.h"
#include "contracts/contracts.h"
#include "correspondence/correspondence.h"
#include "counterparties/counterparties.h"
#include "employees/dismissal.h"
#include "employees/employees.h"
#include "employees/entry.h"
#include "offers/offers.h"
#include "pretrial/pretrial.h"

namespace tarvel::app {

// Meant for a desk whose list of listings is still empty: a second call would assign the named
// links again harmlessly, but append every listing once more, and the export would offer each open
// journal twice.
void fillLinks(Desk& desk)
{
    Links& links = desk.links;
    // std::ref matters: bind_front stores its arguments by value, and would otherwise keep a copy
    // of the desk. As it is, the desk must outlive the links. Arguments given to a link follow the
    // desk, so a link called with x runs screen(desk, x).
    const auto atDesk = [&desk](auto screen) { return std::bind_front(screen, std::ref(desk)); };

    // The menu picks among these three: rp1p for those who only read, rp1 for a user who keeps to
    // their own assignments, rp2 for the rest.
    links.rp2 = atDesk(assignments::rp2);
    links.rp1 = atDesk(assignments::rp1);
    links.rp1p = atDesk(assignments::rp1p);
    // The function is stored, not its result. The export calls it each time it opens, and so
    // learns then whether the journal is open.
    links.listings.emplace_back(atDesk(assignments::journalListing));
    links.listings.emplace_back(atDesk(assignments::outgoingListing));
    links.executorPicker = atDesk(assignments::pickExecutor);
    links.documentTypes = atDesk(assignments::tipdoc);

    links.provv3 = atDesk(attorney::provv3);
    links.provv3p = atDesk(attorney::provv3p);
    links.fll = atDesk(attorney::fll);
    links.powerOfAttorneyCard = atDesk(attorney::showRecord);
    links.branchPicker = atDesk(attorney::pickBranch);
    links.sppost = atDesk(attorney::sppost);
    links.sppost1 = atDesk(attorney::sppost1);
    links.org = atDesk(attorney::org);
    links.listings.emplace_back(atDesk(attorney::journalListing));

    links.ka = atDesk(counterparties::ka);
    links.predspk1 = atDesk(counterparties::predspk1);
    links.predspk1p = atDesk(counterparties::predspk1p);
    links.predspk4 = atDesk(counterparties::predspk4);
    links.predspk7 = atDesk(counterparties::predspk7);
    links.predspka = atDesk(counterparties::predspka);
    links.predska = atDesk(counterparties::predska);
    links.counterpartyCard = atDesk(counterparties::counterpartyCard);
    links.listings.emplace_back(atDesk(counterparties::journalListing));

    links.provv1 = atDesk(contracts::provv1);
    links.provv1p = atDesk(contracts::provv1p);
    links.dognom = atDesk(contracts::dognom);
    links.officialPicker = atDesk(contracts::pickOfficial);
    links.listings.emplace_back(atDesk(contracts::journalListing));

    links.provv = atDesk(complaints::provv);
    links.provvp = atDesk(complaints::provvp);
    // Both links lead to the same screen, which is not told through which of them it was opened.
    links.vvshal0 = atDesk(complaints::vvshal);
    links.vvshalp0 = atDesk(complaints::vvshal);
    links.shal = atDesk(complaints::shal);
    links.listings.emplace_back(atDesk(complaints::journalListing));
    // A lambda, since pick() takes a directory as well as the desk; the directory is built afresh
    // at each call.
    links.complaintExecutor = [&desk] { return pick(desk, complaints::executorsDirectory(desk)); };

    links.sl = atDesk(claims::sl);
    links.slp = atDesk(claims::slp);
    links.listings.emplace_back(atDesk(claims::hearingsListing));

    links.pt = atDesk(pretrial::pt);
    links.ptp = atDesk(pretrial::ptp);
    links.listings.emplace_back(atDesk(pretrial::journalListing));
    links.pretrialClaimPicker = atDesk(pretrial::pickClaim);

    // The claims module comes in two parts, with pretrial between them, so its hearings are
    // offered before the pretrial journal and its other two listings after it. Joining the parts
    // would reorder the export's choices.
    links.ysk = atDesk(claims::ysk);
    links.yskp = atDesk(claims::yskp);
    links.listings.emplace_back(atDesk(claims::journalListing));
    links.su = atDesk(claims::su);
    links.listings.emplace_back(atDesk(claims::courtListing));

    links.of = atDesk(offers::of);
    links.ofp = atDesk(offers::ofp);
    links.offerCard = atDesk(offers::showOffer);
    links.listings.emplace_back(atDesk(offers::journalListing));

    links.vvspso = atDesk(employees::vvspso);

    links.v = atDesk(correspondence::v);
    links.vp = atDesk(correspondence::vp);
    links.listings.emplace_back(atDesk(correspondence::journalListing));
    links.listings.emplace_back(atDesk(correspondence::outgoingListing));
    links.listings.emplace_back(atDesk(correspondence::internalListing));

    // The lambda calls so with the desk alone and returns nothing, whatever so itself may return.
    links.so = [&desk] { employees::so(desk); };
    links.listings.emplace_back(atDesk(employees::journalListing));
    links.kartso1 = atDesk(employees::kartso1);
    links.kartso = atDesk(employees::kartso);
}

} // namespace tarvel::app
