/*
 * Opens the register for both entries through one function, so they differ only in the access
 * passed on.
 */
#include "offers/offers.h"

#include "offers/journal.h"
#include "screens/entry.h"

namespace tarvel::offers {

namespace {

void enterWith(Desk& desk, const Access& access)
{
    // `access` is captured by value, so the callback does not depend on the argument's lifetime.
    enter(desk, {.section = "offers", .logText = "Коммерческие предложения", .openJournal = [&desk, access] {
                     ofvx(desk, access);
                 }});
}

} // namespace

void of(Desk& desk)
{
    enterWith(desk, desk.access(desk.rights.offers));
}

void ofp(Desk& desk)
{
    enterWith(desk, Access::readOnly());
}

} // namespace tarvel::offers
