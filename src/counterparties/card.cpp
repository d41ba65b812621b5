#include "counterparties/card.h"

#include "core/error.h"
#include "core/text.h"
#include "counterparties/counterparties.h"
#include "counterparties/details.h"
#include "counterparties/prints.h"
#include "counterparties/rules/requisites.h"
#include "screens/counting.h"

#include <QLabel>
#include <QScopeGuard>
#include <QTabWidget>

namespace tarvel::counterparties {

namespace {

bool isVersion(const Row& row)
{
    return row[prdspka::his];
}

/// A row whose kind another program left unknown opens as a company, the kind a new one starts as, rather than not at
/// all: its prints and details read it so too.
Party cardPartyOf(const Row& row)
{
    return partyOf(row).value_or(Party::Company);
}

CardName cardName(Party party, const QString& variant)
{
    constexpr const char* stems[][2] = {{"kartk", "a"}, {"kartf", "l"}, {"kartp", "b"}};
    return {stems[int(party)][0], stems[int(party)][1], {}, variant};
}

/// The view card is the same card on rows that are all locked.
void lockFor(Selection& rows, CardMode mode)
{
    rows.lockRows([mode](const Row& row) { return mode == CardMode::View || isVersion(row); });
}

/// True when the card has handed over to another.
bool runCard(Desk& desk, Selection& rows, CardMode mode, const QString& variant)
{
    const auto unlock = qScopeGuard([&rows] { rows.lockRows(isVersion); });
    lockFor(rows, mode);
    return CounterpartyCard(desk, rows, cardPartyOf(rows.current()), variant).run();
}

} // namespace

std::shared_ptr<Selection> counterpartyRows(Desk& desk, const Query& rows, Selection::Reading reading)
{
    auto selection = std::make_shared<Selection>(desk.db, rows, desk.access(desk.rights.counterparties), reading);
    selection->lockRows(isVersion);
    return selection;
}

void showCard(Desk& desk, Selection& rows, CardMode mode, const QString& variant)
{
    do {
        if (!rows.mayEditCurrent())
            mode = CardMode::View;
    } while (runCard(desk, rows, mode, variant));
    rows.settleNewRow();
}

void markForEditing(Desk& desk, Selection& rows)
{
    if (rows.mayEditCurrent()) {
        rows.amend({{prdspka::zap, true}});
        logAbout(desk, "изменение карточки контрагента", rows.current());
    }
}

void editCard(Desk& desk, Selection& rows, const QString& variant)
{
    markForEditing(desk, rows);
    showCard(desk, rows, CardMode::Edit, variant);
}

void showCardInPlace(Desk& desk, std::shared_ptr<Selection> rows, CardMode mode, std::function<void(RowId shown)> back)
{
    // Held here, as closing the journal lets go of its own hold.
    if (!desk.workspace.closeAll())
        return;
    if (!rows->mayEditCurrent())
        mode = CardMode::View;
    lockFor(*rows, mode);
    // The card has no step buttons in this release, so it never hands over. It keeps the closed journal's rows.
    auto* card = new CounterpartyCard(desk, *rows, cardPartyOf(rows->current()), {});
    card->whenLeft([&rows = *rows, back = std::move(back)] { back(rows.currentId()); });
    // The connection lets go of the rows only as the card's last part ends, after every widget that shows them.
    QObject::connect(card, &QObject::destroyed, [rows] {});
    card->showModeless();
}

void counterpartyCard(Desk& desk, int number)
{
    const std::shared_ptr<Selection> rows = counterpartyRows(desk, prdspka::live());
    if (rows->moveToRow(desk.db.first(prdspka::numbered(number)).id()))
        editCard(desk, *rows, "x");
    else
        notice("Контрагент не найден!");
}

CounterpartyCard::CounterpartyCard(Desk& desk, Selection& rows, Party party, const QString& variant)
    : Card(desk, rows, cardName(party, variant), "Учетная карточка Контрагента - " + partyName(party)), m_party(party)
{
    // The edit card hands over to the view card on a row that may not be edited.
    suits([this](const Row& row) { return cardPartyOf(row) == m_party && this->rows().mayEdit(row) == isEditing(); });
    setContent(pages(), footer());
    setPreferredSize(1120);
    // The view card is left only by "Выход" or by handing over.
    if (isEditing())
        focus(party == Party::Company ? prdspka::namek : prdspka::inn);
    else
        removeCloseBox([this] { leave(); });
}

bool CounterpartyCard::userMayEdit() const
{
    return desk().access(desk().rights.counterparties).edit;
}

Action CounterpartyCard::onRow(std::function<void(const Row&)> action)
{
    return [this, action = std::move(action)] {
        rows().reread();
        if (row()[prdspka::npor] != 0)
            action(row());
        else
            notice("Выберите запись!");
    };
}

Button& CounterpartyCard::counting(Button& button, std::function<Query(int)> counted, const QString& caption)
{
    if (!desk().settings.loklok)
        return button;
    const auto count = [&db = desk().db, counted](const Row& row) { return db.count(counted(row[prdspka::npor])); };
    return countingButton(button, rows(), counted(0).table(), count, caption);
}

Button& CounterpartyCard::counting(Button& button, const Field<int>& owner, const QString& caption)
{
    return counting(button, [&owner](int number) { return rowsWith(owner, number); }, caption);
}

Item CounterpartyCard::pages()
{
    const Tabs tabs{
        {"Общие Реквизиты Контрагента", requisitesPage(*this)},
        {"Отсканированные документы", documentsPage(*this)},
        {"Контакты", contactsPage(*this)},
    };
    auto* widget = qobject_cast<QTabWidget*>(tabs.widget());
    connect(widget, &QTabWidget::currentChanged, this, [this, widget](int page) {
        if (page == widget->count() - 1)
            attempt([this] { logAbout(desk(), "контакты контрагента", row()); });
    });

    // Only the first page shows the name, and the user can step on from any of them.
    QLabel& name = label({});
    name.setContentsMargins(0, 0, 0, 9); // level with the captions of the tabs
    widget->setCornerWidget(&name);
    fields().follow([&name](const Row& row) {
        name.setText(name.fontMetrics().elidedText(row.text(prdspka::namek), Qt::ElideRight, 260));
    });
    return tabs;
}

Items CounterpartyCard::footer()
{
    const QString contractList = byMode("spdog", desk().user.hasExecutorCodeOne() ? "spdog" : "spdogp");
    Button& contracts =
        contractsButton(desk(), "Договоры Контрагента",
                        onRow([this, contractList](const Row& row) { spdog(desk(), row, contractList); }));
    Button& staff = button("Сотрудники", onRow([this](const Row& row) { ksot(desk(), row, isEditing()); }));
    const auto save = [this] {
        rows().reread();
        if (rows().mayEditCurrent())
            saveVersion(desk(), row());
        leave();
    };

    return {
        shownIf(!desk().isRelease28(), stepButtons(followedBy("переход в карточку контрагента ", prdspka::namek))),
        counting(
            contracts, [this](int number) { return contractsOf(desk(), number); }, "Договоры контрагента"),
        counting(staff, sot::idd).withIcon("people").shownIf(m_party != Party::Person),
        cardPrintControls(desk(), rows(),
                          byMode("Печать карточки", m_party == Party::Company ? "Печать Карточки" : "Печать карточки")),
        Stretch{},
        editOnly(button("В журнал", save).writes().withIcon("check-lg")),
        viewOnly(button("Выход", [this] { leave(); }).cancelling()),
    };
}

void CounterpartyCard::leave()
{
    reject();
    if (m_back && !isVisible())
        m_back();
}

} // namespace tarvel::counterparties
