#include "contracts/card.h"

#include "contracts/card_fields.h"
#include "contracts/child_screens.h"
#include "contracts/contract_text.h"
#include "contracts/details.h"
#include "contracts/rules/forms.h"
#include "contracts/rules/parties.h"
#include "contracts/rules/register.h"
#include "core/error.h"
#include "data/contracts.h"
#include "screens/office_output.h"
#include "screens/period.h"
#include "screens/printing.h"

namespace tarvel::contracts {

using namespace preddog;

namespace {

/// The contract as its card prints it. The counterparty's name is first taken afresh from the parties, and kept
/// where the user may edit the contract.
CardSource printedCard(Card& card)
{
    Selection& contracts = card.rows();
    const Row contract = card.row();
    const QString party = partyOnCard(contracts.db(), contract[nreg]);
    if (contract.text(ispolsog) != party && contracts.mayEditCurrent())
        contracts.write({{ispolsog, party}});
    return {contracts.current(), party};
}

/// Once the card is printed on paper, its arrows step through the contracts concluded in the journal's month.
void walkJournalsMonth(Card& card)
{
    const JournalPeriod period = storedPeriod(card.desk(), lastdat2::doggod, lastdat2::dogmes);
    card.walkPeriodAfterPrint(inMonth(datzak, period.year, period.month));
}

Items printBlock(Card& card)
{
    Desk& desk = card.desk();
    const auto onPaper = [&](Destination to) {
        printReport(kardog(desk, printedCard(card)), to);
        walkJournalsMonth(card);
    };
    const auto inOffice = [&] { showLines(desk, cardLines(desk, printedCard(card), officeSuite(desk))); };
    return {button("Печать договора", [&] { printdog(desk, card.row()); }).withIcon("file-earmark-text"),
            printControls(desk, "Карточка", onPaper, inOffice)};
}

Button& approvalSheetButton(Card& card)
{
    const auto open = [&card] {
        openApprovalSheet({card.desk(), card.row(), Access::editableIf(card.rows().mayEditCurrent()), "predls"});
    };
    return button("Лист согласования", open).withIcon("list-check");
}

/// A copy of such a contract arrives with the usual rate. A rate that another program stored as no figure is no
/// rate that the copy brought, and stays as stored.
void clearRateIfExempt(Selection& contracts)
{
    passOver(Unasked::MendedWhenShown, [&] {
        const Row contract = contracts.current();
        if (contract[neobnds] && contract.readsAsStored({ndsspe}) && !contract[ndsspe].isZero()
            && contracts.mayEdit(contract))
            contracts.write({{ndsspe, Money()}});
    });
}

void showCard(Desk& desk, Selection& contracts, const CardName& name)
{
    if (!contracts.current())
        notice("В выбранном интервале отсутствуют записи", 2);
    Card card(desk, contracts, name, "Карточка договора");
    clearRateIfExempt(contracts);
    QObject::connect(&contracts, &Selection::currentChanged, &card, [&] { clearRateIfExempt(contracts); });

    const VBox body{numberFields(card), Tabs{{"Договор", mainFields(card)}, {"Оформление и учет", otherFields(card)}},
                    Group("Разделы договора", detailButtons(desk, contracts, DetailsOf::Card))};
    const Item steps = shownIf(!desk.isRelease28(), card.stepButtons(followedBy("переход в договор рег. № ", nreg)));
    card.setContent(body, Items{steps, card.accessButton("popolzdog", visibility), approvalSheetButton(card)}
                              + printBlock(card) + Items{Stretch{}, card.exitButton()});
    card.setPreferredSize(1340);
    card.focus(krop);
    card.run();
}

} // namespace

void vvoddog(Desk& desk, Selection& contracts)
{
    showCard(desk, contracts, "vvoddog");
}

void vvoddog1(Desk& desk, Selection& contracts)
{
    contracts.reread();
    const Row contract = contracts.current();
    if (contract[nreg] == 0)
        return notice(chooseContract);
    desk.log("карточка договора преддог. номер " + contract.text(nreg));
    showCard(desk, contracts, CardName::withTwin("vvoddog1", "wp"));
}

} // namespace tarvel::contracts
