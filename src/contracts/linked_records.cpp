/*
 * Opens the offer or the power of attorney that a contract refers to by number. Both functions
 * only fill a LinkedRegister with the fields, rights, card and messages of their register; show
 * does the checks in one fixed order and stops at the first that fails.
 */
#include "contracts/linked_records.h"

#include "core/text.h"
#include "data/attorney.h"
#include "data/contracts.h"
#include "data/oferta.h"

namespace tarvel::contracts {

namespace {

// What differs between the registers. The references point at lasting descriptors and at the
// desk's links; the structure itself lives only for one call of show.
struct LinkedRegister {
    const Field<int>& number;
    // Must begin with the contract's nfil for the record to count as found.
    const Field<QString>& organisation;
    const Visibility& visibility;
    bool isOpen;
    const Link<void(RowId)>& card;
    QString noNumber;
    QString sectionClosed;
    QString notFound;
    QString recordHidden;
    QString logText;
};

void show(Desk& desk, const Row& contract, int number, const LinkedRegister& linked)
{
    // Zero means that the contract names no record, so no search is made.
    if (number == 0)
        return notice(linked.noNumber, 2);
    if (!linked.isOpen)
        return notice(linked.sectionClosed);
    // The number alone is not enough: the same number under another organisation is passed over.
    // Visibility is left out here on purpose of the next checks, which tell a record that does not
    // exist from one the user may not see.
    const Row found = desk.db.first(
        rowsWith(linked.number, number).where(beginsExactlyWith(linked.organisation, contract[preddog::nfil])));
    if (!found)
        return notice(linked.notFound);
    // Asks for the very row found above, now under the visibility rule.
    if (!desk.db.exists(desk.visibleRows(linked.visibility).withId(found.id())))
        return notice(linked.recordHidden);
    // Reached only when the card is really to be opened, so refusals leave no such entry. Number
    // 14 adds "14" to the text.
    desk.log(linked.logText + digits(number));
    linked.card(found.id());
}

} // namespace

// Matches the contract's nompred with the offer's nom.
void showOffer(Desk& desk, const Row& contract)
{
    show(desk, contract, contract[preddog::nompred],
         {.number = kpvx::nom,
          .organisation = kpvx::nfil,
          .visibility = kpvx::visibility,
          .isOpen = desk.rights.offers.open,
          .card = desk.links.offerCard,
          .noNumber = "В данной записи отсутствует номер оферты",
          .sectionClosed = "У Вас нет прав на просмотр коммерческих предложений!",
          .notFound = "Такой номер оферты не найден!",
          .recordHidden = "У Вас нет прав для доступа к данной оферте!",
          .logText = "карточка коммерческого предложения "});
}

// Matches the contract's nomdov with ndov, and its nfil with norg.
void showPowerOfAttorney(Desk& desk, const Row& contract)
{
    show(desk, contract, contract[preddog::nomdov],
         {.number = dover::ndov,
          .organisation = dover::norg,
          .visibility = dover::visibility,
          .isOpen = desk.rights.attorney.open,
          .card = desk.links.powerOfAttorneyCard,
          .noNumber = "В данной записи отсутствует номер доверенности",
          .sectionClosed = "У Вас нет прав на просмотр доверенностей!",
          .notFound = "Такой номер доверенности не найден!",
          .recordHidden = "У Вас нет прав для доступа к данной доверенности!",
          .logText = "карточка доверенности "});
}

} // namespace tarvel::contracts
