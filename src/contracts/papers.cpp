/*
 * Opens the lists of papers kept under one contract, each through a function that takes the
 * contract's Owner. Plain tables go through showPapers, which needs just the table and its
 * captions. Tables whose papers the program draws up go through showDrawnPapers, which adds a
 * button for each kind and lets drawUp fill a template from the contract and the paper. Payments
 * and agreements have columns of their own and build their lists directly. A list must be
 * complete, steps included, before it is handed to showChildList.
 */
#include "contracts/child_screens.h"

#include "contracts/rules/placeholders.h"
#include "core/error.h"
#include "core/text.h"
#include "data/contract_children.h"
#include "data/contracts.h"
#include "screens/entry.h"
#include "screens/office_output.h"
#include "screens/page_list.h"

namespace tarvel::contracts {

namespace {

// Shared by the plain and the drawn-up lists, so a change here shows in both. The kind column is
// added by showDrawnPapers alone.
Columns paperColumns(const PaperTable& papers, const QString& subject)
{
    return {Column{papers.nomer, "Номер"}.wide(8), Column{papers.dat, "Дата"},
            Column{papers.opis, subject}.wide(40).multiline(), Column{papers.summa, "Сумма"}};
}

void showPapers(const Owner& owner, const PaperTable& papers, const QString& title, const QString& subject)
{
    showChildList(owner.desk, owner.list(papers.contract, title, paperColumns(papers, subject)));
}

/// A document that the program draws up.
struct PaperKind {
    // Stored in the paper's vid and looked up again by drawUp, so renaming a kind cuts off the
    // rows already stored under the old name.
    QString name;
    QString addCaption;
    QString templateName;
};
using PaperKinds = std::vector<PaperKind>;

// The stored kind picks the template: in the accounting list a row with "Акт" gives dogakt. A row
// whose kind is not among these kinds ends in the error, not in a document of another kind.
void drawUp(const Owner& owner, const DrawnPaperTable& papers, const PaperKinds& kinds, const Row& paper)
{
    const auto kind = std::ranges::find(kinds, paper.text(papers.vid), &PaperKind::name);
    if (kind == kinds.end())
        throw Error("Для документа вида «" + paper.text(papers.vid) + "» нет шаблона.");
    // One set for the template: the contract's values, joined by the paper's own number, date, sum
    // and text.
    office::FieldValues values = fieldValues(placeholdersOf(owner.desk, owner.contract));
    values.insert(fieldValues(paperPlaceholders(owner.contract, paper.text(papers.nomer), paper[papers.dat],
                                                paper.value(papers.summa), paper.text(papers.opis))));
    showFilledTemplate(owner.desk, kind->name + ' ' + paper.text(papers.nomer), kind->templateName, values);
}

/// Each kind is numbered by itself within the contract.
Values newPaper(const Owner& owner, const DrawnPaperTable& papers, const PaperKind& kind)
{
    // Siblings share both contract and kind, so a new act takes no account of the bills beside it.
    // The number is stored as text, and asNumber makes it compare by value: as text, 9 would come
    // after 10.
    const Query siblings = rowsWith(papers.contract, owner.number()).where(papers.vid == kind.name);
    // The sum and the content are starting values, copied from the contract when the paper is
    // added.
    return {{papers.contract, owner.number()},
            {papers.vid, kind.name},
            {papers.nomer, digits(owner.desk.db.numberAfter(asNumber(papers.nomer), siblings))},
            {papers.dat, owner.desk.today()},
            {papers.summa, owner.contract[preddog::summa]},
            {papers.opis, owner.contract.text(preddog::krop)}};
}

void showDrawnPapers(const Owner& owner, const DrawnPaperTable& papers, const QString& title, const PaperKinds& kinds)
{
    Columns columns = paperColumns(papers, "Содержание");
    // Locked, because the add button sets the kind, and both the numbering and the template depend
    // on it.
    columns.insert(columns.begin(), Column{papers.vid, "Вид документа"}.wide(22).locked());
    ChildList list = owner.list(papers.contract, title, columns);
    // The step and its buttons hold references to list and to this function's arguments, so they
    // may run only while this call lasts. The kinds are a temporary of the caller, which lives
    // until the call returns.
    list.steps.push_back([&](Frame& frame, RecordList& grid) {
        // One add button for each kind of paper.
        Items buttons;
        for (const PaperKind& kind : kinds) {
            const auto add = [&] { grid.appendAndType([&] { return newPaper(owner, papers, kind); }); };
            buttons.emplace_back(grid.addButton(kind.addCaption, add));
        }
        const Action draw = grid.onCurrent([&](const Row& paper) { drawUp(owner, papers, kinds, paper); });
        frame.buttons = buttons
                        + Items{grid.deleteButton(list.deleteCaption, list.deletion),
                                button("Сформировать документ", draw).withIcon("file-earmark-text")};
    });
    // The papers take the requisites of the branch and the counterparty, which are looked up as the list opens.
    tellRowsLeft("Проверка по базе контрагентов: ОСТАЛОСЬ записей-",
                 counterpartyRowsLeft(owner.desk.db, owner.contract));
    showChildList(owner.desk, list);
}

} // namespace

void showStages(const Owner& owner)
{
    showPapers(owner, etap, "Этапы договора", "Содержание этапа");
}

void showSubcontracts(const Owner& owner)
{
    showPapers(owner, sub, "Субподрядные договоры", "Субподрядчик и предмет договора");
}

void showActs(const Owner& owner)
{
    showPapers(owner, prddopa, "Акты сдачи-приемки", "Что принято");
}

void showDisagreements(const Owner& owner)
{
    showPapers(owner, prddopr, "Протоколы разногласий", "Суть разногласий");
}

void showSpecifications(const Owner& owner)
{
    showPapers(owner, spes, "Спецификации", "Содержание спецификации");
}

void showBills(const Owner& owner)
{
    showPapers(owner, vekakt, "Векселя", "Векселедатель и условия");
}

void showAccountingDocuments(const Owner& owner)
{
    // The names of the kinds must differ within one list, as drawUp takes the first match.
    showDrawnPapers(owner, regist, "Учетные документы",
                    {{"Счет", "Добавить счет", "dogschet"}, {"Акт", "Добавить акт", "dogakt"}});
}

void showAdditionalDocuments(const Owner& owner)
{
    showDrawnPapers(
        owner, dogshab0, "Дополнительные документы",
        {{"Дополнительное соглашение", "Добавить соглашение", "dogsogl"}, {"Письмо", "Добавить письмо", "dogpismo"}});
}

void showPayments(const Owner& owner)
{
    using namespace prddopp;
    // duePayments reads datt and kl: a payment is no longer reminded of once kl is set, or while
    // it has no date.
    showChildList(owner.desk, owner.list(nnreg, "Поэтапная оплата",
                                         {Column{datt, "Дата оплаты"}, Column{summa, "Сумма"},
                                          Column{opis, "Назначение платежа"}.wide(40), Column{kl, "Оплачено"}}));
}

void showAgreements(const Owner& owner)
{
    using namespace prddops;
    // dueAgreements reminds by datt1 until kl is set.
    const ChildList list = owner.list(nnreg, "Дополнительные соглашения",
                                      {Column{dop1, "Описание соглашения"}.wide(40).multiline(), Column{datt1, "Срок"},
                                       Column{kl, "Исполнено"}, fileColumn(pdf, "Документ").locked()});
    // For contract 15 the stem begins with dop15a. The row's id goes with it, since one contract
    // can have several agreements.
    const auto stem = [](const Row& row) { return Stem("dop" + digits(row[nnreg]) + 'a', row.id()); };
    showChildList(owner.desk, withFileSlot(list, {pdf, nnreg, Folder::dops, stem, ""}, "Вставить файл"));
}

} // namespace tarvel::contracts
