/*
 * Opens the lists and dialogs that hang on one counterparty row. Accounts, founders and staff are
 * child rows tied to the counterparty's number and share the declaration built by listOf, to which
 * the caller adds columns before showing it. The additional requisites lie in the counterparty's
 * own record, so their dialog selects that record again by its id. Contracts are shown read-only
 * whatever the caller's rights. Whether the rest may be changed comes in as a flag from the
 * caller.
 */
#include "counterparties/details.h"

#include "counterparties/directories.h"
#include "counterparties/rules/main_account.h"
#include "data/contracts.h"
#include "screens/card.h"
#include "screens/child_list.h"

namespace tarvel::counterparties {

using namespace prdspka;

namespace {

/// `subject` opens both the title and the event log row.
ChildList listOf(const Row& counterparty, const Field<int>& owner, const QString& name, const QString& subject,
                 bool editable)
{
    // The link is npor, which the live record shares with its old versions, so a list opened from
    // an old version shows the same child rows as the live one.
    ChildList list = ownedBy(owner, counterparty[npor], Access::editableIf(editable));
    list.name = CardName::withTwin(name).of(editable);
    list.title = subject + " контрагента - " + counterparty.text(namek);
    // Lowering the subject leaves the counterparty's name as typed: "Счета" gives the title "Счета
    // контрагента - X" and the log text "счета контрагента X".
    list.logText = subject.toLower() + " контрагента " + counterparty.text(namek);
    return list;
}

// Fields in one inner group share a line of the form.
std::vector<Items> ownRequisites(Card& card, Party party)
{
    switch (party) {
    case Party::Company:
        return {{card.field(dopp1, "№ в ЕГРЮЛ"), card.field(dopp4, "Дата свид. ")},
                {card.field(dopp2, "Серия свид. "), card.field(dopp3, "№ свид.")},
                {card.field(dopp5, "Кем выдано свид.")},
                {card.field(dopp6, "Где выдано свид.")}};
    case Party::Person: return {{card.field(lic, "Лицевой счет")}};
    case Party::Entrepreneur:
        return {{card.field(okpopb, "ОКПО"), card.field(okvedpb, "ОКВЭД")},
                {card.field(okonhpb, "ОКОНХ"), card.field(okato, "ОКАТО")}};
    }
    // A kind added to Party needs its own case above, because running on to this line is undefined
    // behaviour.
    Q_UNREACHABLE();
}

} // namespace

void dopreksch(Desk& desk, const Row& counterparty, bool editable)
{
    ChildList accounts = listOf(counterparty, kontsch::nkon, "dopreksch", "Счета", editable);
    accounts.columns = {
        Column{kontsch::rs, "Расчетный счет"}.wide(21),
        Column{kontsch::bank, "Наименование банка"}.wide(28).pickedBy(spspbank(desk), Gesture::Click),
        Column{kontsch::bik, "БИК"}.wide(10),
        Column{kontsch::ks, "Корр. счет"}.wide(21),
        Column{kontsch::gdekor, "Где корр.сч."}.wide(14),
        Column{kontsch::osn, "Основной"}.writingBeyond(makeMainAccount),
    };
    // The number is copied into the step, so it does not depend on the caller's row while the list
    // is open.
    accounts.steps.push_back(
        afterWriting([&desk, number = counterparty[npor]](const RecordList&) { mirrorMainAccount(desk.db, number); }));
    accounts.steps.push_back(withNote("Основной счет подставляется в печатные формы и договоры."));
    showChildList(desk, accounts);
}

void uchredit(Desk& desk, const Row& counterparty, bool editable)
{
    ChildList founders = listOf(counterparty, uchredit::nn, "uchredit", "Учредители", editable);
    founders.columns = {Column{uchredit::nam, "Учредитель"}.wide(32), Column{uchredit::inn, "ИНН"}.wide(13),
                        Column{uchredit::dolya, "Доля"}.wide(8), Column{uchredit::adres, "Адрес"}.wide(36)};
    showChildList(desk, founders);
}

void ksot(Desk& desk, const Row& counterparty, bool editable)
{
    ChildList staff = listOf(counterparty, sot::idd, "ksot", "Сотрудники", editable);
    // The same columns serve the contact person picker, so a change to staffColumns shows in both
    // places.
    staff.columns = staffColumns();
    showChildList(desk, staff);
}

void doprekkon(Desk& desk, const Row& counterparty, bool editable)
{
    // An old version stays read-only here even when the caller asks for editing.
    editable = editable && !counterparty[his];
    // A record whose kind is not recognised gets the company's set of fields.
    const Party party = partyOf(counterparty).value_or(Party::Company);
    // The names stand in the numeric order of Party: value 1 gives "doprekkonpb". Reordering Party
    // without this array would open the dialog under another kind's name.
    const QString name = std::array{"doprekkon", "doprekkonpb", "doprekkonpb1"}[size_t(party)];
    // The record id picks out exactly this record, while npor would also match its other versions.
    Selection row(desk.db, from(table).withId(counterparty.id()), Access::editableIf(editable));
    Card card(desk, row, CardName::withTwin(name), "Дополнительные реквизиты - " + counterparty.text(namek));

    // The lines of the kind come first, and the treasury, bank and spare fields common to the
    // kinds follow.
    std::vector<Items> lines = ownRequisites(card, party);
    lines.insert(lines.end(), {
                                  {card.field(kbk, "КБК"), card.field(lic1, "Счет в казначействе")},
                                  {card.field(terfin, "Финансовый орган")},
                                  {card.field(komfed, "Орган казначейства")},
                                  {card.field(namfil, "Подразделение банка")},
                                  {card.field(vid, "Вид счета"), card.field(val, "Валюта счета")},
                                  {card.field(dorr1, "Доп. реквизит 1")},
                                  {card.field(dorr2, "Доп. реквизит 2")},
                                  {card.field(dorr3, "Доп. реквизит 3")},
                                  {card.field(dorr4, "Доп. реквизит 4")},
                              });
    card.setContent(Form(lines), {card.closeButton()});
    card.setPreferredSize(760);
    card.run();
}

void spdog(Desk& desk, const Row& counterparty, const QString& name)
{
    showChildList(
        desk,
        {
            .name = name,
            .title = "Договоры контрагента - " + counterparty.text(namek),
            .rows = contractsOf(desk, counterparty[npor]),
            .columns = {Column{preddog::nreg, "Преддог. №"}.wide(7), Column{preddog::fullnom, "Рег. номер"}.wide(14),
                        Column{preddog::datzak, "Дата заключения"},
                        Column{preddog::krop, "Краткое описание"}.wide(36).readable(), Column{preddog::summa, "Сумма"},
                        Column{preddog::dataok, "Дата окончания"}, Column{preddog::zakr, "Закрыт"}},
            .access = Access::readOnly(),
            .logText = "договоры контрагента " + counterparty.text(namek),
        });
}

Button& contractsButton(const Desk& desk, const QString& caption, Action open)
{
    // Without the right to contracts the button stays in place but is disabled, so the layout does
    // not depend on the user.
    return button(caption, std::move(open)).withIcon("file-earmark-text").enabledIf(desk.rights.contracts.open);
}

} // namespace tarvel::counterparties
