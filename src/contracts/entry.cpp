/*
 * Opens the contracts section in two ways: with the access the user's rights give, or read-only.
 * Both go through enterWith, which hands over the reminders, a callback that opens the journal,
 * and the ordered query of visible contracts. The reminder of ending contracts lists contracts
 * themselves. The other three list child rows, so they pass through ofContract, which puts the
 * contract's columns in front and adds a button for its card. Those columns share one
 * LastContract, so painting a row need not query the contract for every cell.
 */
#include "screens/entry.h"

#include "contracts/card.h"
#include "contracts/contracts.h"
#include "contracts/journal.h"
#include "contracts/reports.h"
#include "contracts/rules/deadlines.h"
#include "contracts/rules/register.h"
#include "data/contract_children.h"
#include "data/settings.h"
#include "screens/printing.h"

namespace tarvel::contracts {

namespace {

// Buttons for the reminder of ending contracts. The lambdas hold references to the list's desk and
// selection, so the buttons must not outlive the list.
Items endingButtons(RecordList& list)
{
    // The grid is closed to typing; the button below changes a contract through the selection
    // instead.
    list.setLocked(true);
    Desk& desk = list.desk();
    Selection& rows = list.rows();
    // The row passed in is not used, because the write goes through the selection. The refresh
    // comes after it so that the list is read with the new mark.
    const auto close = [&rows](const Row&) {
        rows.write({{preddog::zakr, true}});
        rows.refresh();
    };
    // The query is taken at the moment of printing, and the same one goes to the report and to
    // printList, so both speak of the same rows.
    const auto print = [&](Destination destination) {
        printList(desk, jourdog(desk.db, rows.query()), rows.query(), destination);
    };
    return {button("Закрыть Договор", list.onCurrent(close, chooseContract))
                .writes()
                .withIcon("check-lg")
                .enabledIf(rows.access().edit),
            button("Карточка договора", [&] { vvoddog1(desk, rows); }).withIcon("card-text"),
            printControls("Печатать список", print)};
}

Reminder proverd(Desk& desk, const Access& access)
{
    using namespace preddog;
    // The reminder is on when the first row of prover has kl1 set and the user's rights do not
    // carry noReminder; either one alone can silence it.
    return {
        .name = "proverd",
        .title = "Напоминание по окончанию срока действия договора",
        .due = endingContracts(desk),
        .columns = {Column{fullnom, "№ договора"}.wide(9), Column{datzak, "Дата закл."}, Column{dataok, "По дату"},
                    Column{ispolsog, "Контрагент по договору"}.wide(18), Column{karu, "Филиал"}.wide(12),
                    Column{klasdog, "Классификация договора"}.wide(12), Column{krop, "Краткое описание"}.wide(16),
                    Column{summa, "Сумма"}.wide(12), Column{nds, "НДС"}.wide(11),
                    Column{usop, "Условия оплаты"}.wide(12), Column{zakr, "Закрыт"}},
        .isOn = desk.db.first(prover::table)[prover::kl1] && !desk.rights.contracts.noReminder,
        .scanNotice = "Проверка по базе договоров: ОСТАЛОСЬ записей-",
        .logText = "оповещение по сроку действия договоров",
        .access = access,
        .width = 1340,
        .steps = {placing(&Frame::buttons, endingButtons)},
    };
}

/// The contract of the child row painted last, read once for the columns that show it: a grid paints a row's cells
/// one after another. It is read again for another row, after a write of the contracts here, or when another
/// workstation has written.
class LastContract {
public:
    // The desk and the key are kept by reference and must outlive this object; contractOf is held
    // by value.
    LastContract(Desk& desk, std::function<Query(const Row& child)> contractOf, const Field<int>& key)
        : m_desk(desk), m_contractOf(std::move(contractOf)), m_key(key)
    {
        // The connection has no receiver object and the lambda holds this, so Qt will not end it
        // along with this object. The destructor has to disconnect it.
        m_forgetting = QObject::connect(&desk.db, &Store::written, [this](const Table* written) {
            if (written == &preddog::table)
                m_read.reset();
        });
    }
    // A copy or a moved object would leave the lambda pointing at the old address.
    Q_DISABLE_COPY_MOVE(LastContract)
    ~LastContract() { QObject::disconnect(m_forgetting); }

    // The reference returned points into m_read. It holds until a call that reads another contract
    // or a write to the contracts table, so use it at once and do not store it.
    const Row& of(const Row& child)
    {
        // With three columns on a child row of contract 17, the first cell queries and the next
        // two find number 17 and the same version in m_read. A row of contract 18 queries again.
        const int number = child[m_key];
        // Taken before the query, so a change arriving during the read leaves an older version
        // here and the next call reads afresh.
        const qint64 version = m_desk.db.copies().version();
        if (!m_read || m_read->number != number || m_read->version != version)
            m_read = Read{number, version, m_desk.db.first(m_contractOf(child))};
        return m_read->contract;
    }

private:
    // The number and the version together decide whether the contract can be used again. An empty
    // row is kept as well, so a contract that was not found is not searched for again by each
    // column.
    struct Read {
        int number;
        qint64 version;
        Row contract;
    };
    Desk& m_desk;
    std::function<Query(const Row& child)> m_contractOf;
    const Field<int>& m_key;
    // Empty before the first call and after a write to the contracts table.
    std::optional<Read> m_read;
    QMetaObject::Connection m_forgetting;
};

/// Makes a reminder of child rows show whose they are, and open that contract's card.
Reminder ofContract(Desk& desk, const Access& access, const Field<int>& key, Reminder reminder)
{
    // Goes through the visibility rule, so neither the columns nor the card reach a contract the
    // user may not see.
    const auto contractOf = [&desk, &key](const Row& child) {
        return desk.visibleRows(preddog::visibility).where(preddog::nreg == child[key]);
    };
    // Shared by the three column getters, which live on in the reminder after this function
    // returns; the last of them to go destroys it.
    const auto last = std::make_shared<LastContract>(desk, contractOf, key);
    // The field is captured by reference and read at painting time, so pass only the lasting field
    // descriptors, never a temporary.
    const auto its = [last](const AnyField& field, const QString& header) {
        return Column{[&field, last](const Row& child) { return last->of(child).text(field); }, header};
    };
    // Inserted at the front, so the contract is named before the reminder's own columns.
    reminder.columns.insert(reminder.columns.begin(),
                            {Column{key, "Преддог. №"}, its(preddog::fullnom, "№ договора").wide(9),
                             its(preddog::ispolsog, "Контрагент по договору").wide(22),
                             its(preddog::krop, "Краткое описание").wide(24)});

    // The contract is looked up anew at the click, since the card needs a selection with its
    // access and the row may have gone since the list was painted.
    const auto openCard = [&desk, access, contractOf](const Row& child) {
        Selection contract(desk.db, contractOf(child), access);
        if (contract.isEmpty())
            notice("Этот договор удален");
        else
            vvoddog1(desk, contract);
    };
    // Added after whatever steps the reminder already has. The lambda owns a copy of openCard
    // because it runs after this function has ended.
    reminder.steps.push_back(placing(&Frame::buttons, [openCard](RecordList& list) -> Items {
        return {button("Карточка договора", list.onCurrent(openCard, chooseContract)).withIcon("card-text")};
    }));
    return reminder;
}

std::vector<Reminder> reminders(Desk& desk, const Access& access)
{
    // Read once as the section opens, so a switch changed later counts from the next entry.
    const Row switches = desk.db.first(nst1::table);
    const ContractRights& rights = desk.rights.contracts;
    // Each child reminder pairs its own switch with its own right: kl1 for approvals, kl for
    // staged payments, kl10 for additional agreements. The key given to ofContract must be the
    // field of that child table which holds the contract's number.
    return {
        proverd(desk, access),
        ofContract(desk, access, dss::nnreg,
                   {.name = "napds",
                    .title = "Напоминание о задержке согласования",
                    .due = overdueApprovals(desk),
                    .columns = {Column{dss::otd1, "Подразделение"}.wide(18), Column{dss::fio, "Согласующий"}.wide(14),
                                Column{dss::dn1, "Передан"}, Column{dss::dney, "Срок, дней"}},
                    .isOn = switches[nst1::kl1] && !rights.noApprovalReminder}),
        ofContract(desk, access, prddopp::nnreg,
                   {.name = "napo",
                    .title = "Напоминание по поэтапной оплате",
                    .due = duePayments(desk),
                    .columns = {Column{prddopp::datt, "Дата оплаты"}, Column{prddopp::summa, "Сумма"},
                                Column{prddopp::opis, "Назначение"}.wide(20)},
                    .isOn = switches[nst1::kl] && !rights.noPaymentReminder}),
        ofContract(desk, access, prddops::nnreg,
                   {.name = "napdop",
                    .title = "Напоминание по доп. соглашениям",
                    .due = dueAgreements(desk),
                    .columns = {Column{prddops::dop1, "Доп. соглашение"}.wide(26), Column{prddops::datt1, "Срок"}},
                    .isOn = switches[nst1::kl10] && !rights.noAgreementReminder}),
    };
}

void enterWith(Desk& desk, const Access& access)
{
    // Access is copied into the callback because the journal is opened after this function's
    // argument may have gone. The journal query has the same rows and order with which dg1 starts.
    enter(desk, {.section = "contracts",
                 .logText = "Договоры",
                 .isAlwaysLogged = true,
                 .reminders = reminders(desk, access),
                 .openJournal = [&desk, access] { dg1(desk, access); },
                 .journal = visibleContracts(desk).orderedBy(byRegistrationNumber(desk))});
}

} // namespace

void provv1(Desk& desk)
{
    enterWith(desk, desk.access(desk.rights.contracts));
}

// Ignores the user's editing rights: the reminders and the journal get the same read-only access,
// so the button that closes a contract is disabled.
void provv1p(Desk& desk)
{
    enterWith(desk, Access::readOnly());
}

} // namespace tarvel::contracts
