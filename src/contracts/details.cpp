/*
 * Makes the row of buttons that lead from a contract to its child screens, for the journal and for
 * the card. `detailsOf` is the table behind it: one entry per button, with the key that links the
 * child rows to the contract. A press goes through `open`, which checks the contract and the
 * access and then hands an Owner to the entry's function. The same entry drives the optional count
 * in the caption.
 */
#include "contracts/details.h"

#include "contracts/child_screens.h"
#include "contracts/rules/register.h"
#include "core/error.h"
#include "core/text.h"
#include "data/contract_children.h"
#include "data/contracts.h"
#include "screens/counting.h"
#include "ui/button.h"

#include <QLayout>

namespace tarvel::contracts {

namespace {

struct Detail {
    QString caption;
    /// What the count follows, where that is not the caption.
    QString countedCaption;
    // A reference on purpose: `isFiles` recognises an entry by the address of its key, and copies
    // of a Detail still point to the same field.
    const Field<int>& key;
    void (*show)(const Owner&);
    QString name;
    QString readOnlyName;
    /// The card opens it even for a contract that has no number.
    bool isUnguarded = false;
};

std::vector<Detail> detailsOf(const Settings& settings, DetailsOf screen)
{
    const bool onCard = screen == DetailsOf::Card;
    const QString variant = onCard && settings.pogena ? "gen" : "";
    // The name is put together from two settings. With `chear` and `pogena` both on, the card gets
    // "a1ifagen" and the journal "a1ifa"; with both off, each gets "a1".
    const QString files = (settings.chear ? "a1ifa" : "a1") + variant;
    return {
        {"Контрагенты", {}, prdka::nnreg, showParties, "predka" + variant, "predkap", true},
        {"Этапы", {}, etap.contract, showStages, "predetap", "predetap"},
        {"Субподр. договоры", {}, sub.contract, showSubcontracts, "predsub", "predsub"},
        {"Учетные документы", {}, regist.contract, showAccountingDocuments, "jour", "jourp"},
        {"Поэтапная оплата", {}, prddopp::nnreg, showPayments, "preddopp", "preddoppp"},
        {"Акты сдачи-приемки", {}, prddopa.contract, showActs, "predda", "preddap"},
        {"Доп. соглашения", {}, prddops::nnreg, showAgreements, "preddops", "preddopsp"},
        {"Прот-лы разногласий", "Прот. разногласий", prddopr.contract, showDisagreements, "preddopr", "preddoprp"},
        {"Доп. документы", {}, dogshab0.contract, showAdditionalDocuments, "prdddk", "prdddkp"},
        {onCard ? "Спецификация" : "Спецификации", "Спецификации", spes.contract, showSpecifications,
         onCard ? "predspe1" : "predspe", "predspep"},
        {"Векселя", {}, vekakt.contract, showBills, onCard ? "predvs1" : "predvs", "predvsp"},
        {"Согласование", {}, dss::nnreg, showApprovals, "preddspp", "preddspp7", true},
        {"Исполнение дог-ра", "Исполнение дог-ра ", prdisp.nnreg, openExecution, "predisp", "predispp", true},
        {"Исполнение согл-я", "Исполнение согл-я ", prdiss.nnreg, openApprovalExecution, "prediss", "predissp", true},
        {"Фото Договора", "Фото договора", prddopf::nnreg, showScannedPages, "preddf", "preddfp", true},
        {"Файлы", "Файлы Office", prdofis::nnreg, showOfficeFiles, files, files, true},
    };
}

bool isFiles(const Detail& detail)
{
    return &detail.key == &prdofis::nnreg;
}

void open(Desk& desk, Selection& contracts, const Detail& detail, DetailsOf screen)
{
    // Read again first, so that the number and the right to edit are judged on the present row.
    contracts.reread();
    const Row contract = contracts.current();
    const bool editable = contracts.mayEdit(contract);
    const bool fromJournal = screen == DetailsOf::Journal;
    // A contract without a number has nothing to link child rows by, so the journal refuses it for
    // each entry. The card lets the unguarded ones through: with number 0 it opens the parties but
    // not the stages.
    if (!contract || (contract[preddog::nreg] == 0 && (fromJournal || !detail.isUnguarded)))
        notice(chooseContract);
    else if (fromJournal && isFiles(detail) && !editable)
        notice("Доступ к разделу запрещен!");
    else
        detail.show({desk, contract, Access::editableIf(editable), editable ? detail.name : detail.readOnlyName});
}

QString countedCaption(const Store& db, const Detail& detail, const Row& contract)
{
    const int rows = contract ? db.count(rowsWith(detail.key, contract[preddog::nreg])) : 0;
    // A contract may also name a file in its own row, which counts as one more: three rows and an
    // own file show as 4.
    const int ownFile = isFiles(detail) && !contract.text(preddog::file).isEmpty();
    return withCount(detail.countedCaption.isEmpty() ? detail.caption : detail.countedCaption, rows + ownFile);
}

} // namespace

Item detailButtons(Desk& desk, Selection& contracts, DetailsOf screen)
{
    const bool inColumn = screen == DetailsOf::Journal;
    Items buttons;
    for (const Detail& detail : detailsOf(desk.settings, screen)) {
        // `detail` is copied because the vector it comes from is gone when the loop ends.
        Button& opener = button(detail.caption, [&, detail, screen] { open(desk, contracts, detail, screen); });
        // All of one width, so that they stand in columns and stay put while the counts change.
        opener.setProperty("detail", true);
        // Applies the style first, including what it says for the `detail` property, so that the
        // width below is measured in the final font.
        opener.ensurePolished();
        opener.setFixedWidth(opener.fontMetrics().horizontalAdvance("Акты сдачи-приемки (88)") + (inColumn ? 14 : 6));
        if (desk.settings.loklok) {
            keepCounting(opener, contracts, detail.key.table(), [&opener, &contracts, detail] {
                opener.setText(countedCaption(contracts.db(), detail, contracts.current()));
            });
        }
        buttons.emplace_back(opener);
    }
    // The card wraps its buttons into lines, while the journal stacks them and lets the stretch
    // take the space left below.
    if (!inColumn)
        return Flow(buttons, 4);
    const VBox column(buttons + Items{Stretch{}});
    column.layout()->setSpacing(3);
    return column;
}

} // namespace tarvel::contracts
