/*
 * Opens the lists that belong to one contract: its approval steps, its approval sheet and two
 * checklists of execution. Each function asks the Owner for a ChildList tied to the contract
 * through the table's nnreg field, adds columns and steps, and hands it over to be shown. The
 * checklists share openChecklist and differ in table, wording and whether the window is maximised.
 * The approval sheet also gets buttons that print it as a report or as a Word document.
 */
#include "contracts/child_screens.h"

#include "contracts/directories.h"
#include "contracts/rules/forms.h"
#include "core/text.h"
#include "data/contract_children.h"
#include "data/contracts.h"
#include "screens/journal.h"
#include "screens/office_output.h"
#include "ui/report.h"

namespace tarvel::contracts {

namespace {

// `what` stands in the genitive, since it completes several captions: with "договора" and contract
// 12 the title is "Исполнение договора Рег. № 12".
void openChecklist(const Owner& owner, const ChecklistTable& items, const QString& what, bool maximised)
{
    const QString number = digits(owner.number());
    ChildList list =
        owner.list(items.nnreg, "Исполнение " + what + " Рег. № " + number,
                   {Column{items.nnp, "№пп"}.wide(5).locked(), Column{items.chto, "Пункт исполнения " + what}.wide(56),
                    Column{items.dat, "Дата"}, Column{items.vip, "Выполнено"}});
    // nnp is named as the list's number field, and its column is locked against typing.
    list.number = &items.nnp;
    list.logText = "исполнение " + what + " рег. номер в преддоговорной работе " + number;
    list.addCaption = "Добавить";
    list.deleteCaption = "Удалить";
    // The step and the colouring inside it keep a reference to the table description, so `items`
    // has to outlive the list, as prdisp and prdiss do.
    list.steps.push_back([&items](Frame& frame, RecordList& grid) {
        grid.highlightCurrentRowToo();
        frame.buttons.push_back(
            grid.colouringChoice([&items](const Row& item) { return item[items.vip] ? QColor() : QColor(0, 255, 0); }));
    });
    list.isMaximised = maximised;
    openChildList(owner.desk, list);
}

/// The card stays usable beside the sheet, so the contract is read when it is printed.
Items sheetPrintControls(RecordList& grid, RowId contract)
{
    Editor& inWord = input("в Word", false);
    // Only the contract's id is captured; its row is fetched inside, at each printing as a report.
    const auto print = [&grid, &inWord, contract] {
        const Store& db = grid.desk().db;
        const std::vector<Row> officials = db.rows(grid.rows().base());
        // The report needs both the contract and the officials, the Word document only the
        // officials.
        if (!inWord.get<bool>())
            return printReport(approvalReport(db.row(preddog::table, contract), officials), Destination::Preview);
        showInWordProcessor(grid.desk(), "Лист согласования", [&](const auto&) { return approvalDocument(officials); });
    };
    return {HBox{button("Печать", print).withIcon("printer"), inWord}};
}

} // namespace

void showApprovals(const Owner& owner)
{
    using namespace dss;
    const Pick approver = approvers(owner.desk);
    // None from a count of days that is not there or does not read as stored.
    const Column::Text deadline = [](const Row& step) {
        if (step[dn1].isEmpty() || isBlank(step.value(dney)) || !step.readsAsStored({dney}))
            return QString();
        // A step sent on 10 March with 5 days to answer shows 15 March. The column is computed
        // from the row and has no field of its own.
        return (step[dn1] + step[dney]).text();
    };
    // The department and the approver share one Pick, so a click in either opens the same
    // directory.
    ChildList list =
        owner.list(nnreg, "Согласование договора",
                   {Column{otd1, "Отдел"}.wide(22).pickedBy(approver, Gesture::Click),
                    Column{fio, "Согласующий"}.wide(18).pickedBy(approver, Gesture::Click), Column{dn1, "Направлено"},
                    Column{dney, "Дней"}.wide(5), Column{deadline, "Срок"}.wide(10), Column{sogl, "Согласовано"},
                    Column{zamech, "Замечания"}.wide(22).multiline()});
    list.steps.push_back(placing(&Frame::below, [](RecordList& grid) { return Items{directoryLegend(grid.desk())}; }));
    list.size.setWidth(1040);
    showChildList(owner.desk, list);
}

void openApprovalSheet(const Owner& owner)
{
    using namespace prdls;
    const Pick official = predspol(owner.desk);
    ChildList list = owner.list(nnreg, "Лист Согласования Договора",
                                {Column{nnreg, ""}.wide(6).locked(),
                                 Column{dol, "Должность"}.wide(26).pickedBy(official, Gesture::Click),
                                 Column{fam, "ФИО"}.wide(20).pickedBy(official, Gesture::Click),
                                 Column{prisut, "Согласовано"}, Column{zamech, "Замечания"}.wide(30).multiline()});
    list.isMaximisable = false;
    // The owner may be a temporary, as it is when the contract card opens this sheet, so the step
    // takes a copy of the id and no reference to the owner.
    list.steps.push_back([contract = owner.contract.id()](Frame& frame, RecordList& grid) {
        frame.below.push_back(directoryLegend(grid.desk()));
        frame.buttons = frame.buttons + sheetPrintControls(grid, contract);
    });
    openChildList(owner.desk, list);
}

void openExecution(const Owner& owner)
{
    openChecklist(owner, prdisp, "договора", true);
}

void openApprovalExecution(const Owner& owner)
{
    openChecklist(owner, prdiss, "согласования договора", false);
}

} // namespace tarvel::contracts
