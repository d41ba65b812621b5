/*
 * Shows the files attached to a contract in two child lists: the scanned pages and the office
 * documents. Both are limited to the owner's contract number and follow the owner's access. The
 * office list also carries, below its rows, a slot for the single file stored in the contract
 * record itself.
 */
#include "contracts/child_screens.h"

#include "contracts/directories.h"
#include "contracts/mail.h"
#include "core/text.h"
#include "data/contract_children.h"
#include "data/contracts.h"
#include "screens/file_slot.h"
#include "screens/office_files.h"
#include "screens/page_list.h"

namespace tarvel::contracts {

namespace {

// A contract with prd set is named by prdn, for example "Преддог.№12"; otherwise its full number
// is used, as in "№45/1".
QString numberLabel(const Row& contract)
{
    return contract[preddog::prd] ? "Преддог.№" + digits(contract[preddog::prdn])
                                  : "№" + contract.text(preddog::fullnom);
}

Item ownFileSlot(Desk& desk, Binding& contract)
{
    // The name comes from nreg, so contract 57 gives "dog57".
    const auto stem = [](const Row& row) { return "dog" + digits(row[preddog::nreg]); };
    const FileField own{preddog::file, preddog::nreg, Folder::photos, stem, ""};
    // One control serves twice: the slot takes its source from it, and it stands beside the slot
    // in the layout. Both must get the same object.
    auto& source = sourceChoice(contract, SourceChoice::Advice::None);
    return Group(
        "Файл самого договора",
        HBox{Item(fileSlot(desk, contract, own, "Файл договора", source, "Вставить файл").withoutCaption()).stretched(),
             source});
}

} // namespace

void showScannedPages(const Owner& owner)
{
    using namespace prddopf;
    Desk& desk = owner.desk;
    ChildList list = ownedBy(nnreg, owner.number(), owner.access, &nfoto);
    list.name = owner.screenName;
    list.title = "Фото договора " + numberLabel(owner.contract);
    list.rows = list.rows.orderedBy(nfoto);
    list.columns = {Column{nfoto, "№пп"}.wide(5),
                    Column{opfoto, "Описание изображения"}.wide(26).pickedBy(pageDescriptions(desk)),
                    fileColumn(dop1, "Файл")};
    // A function rather than a ready value, so that each new page draws its own dopn from the
    // counter.
    list.newRow = [&desk] { return Values{{dopn, desk.db.numbers().next(lnn2)}}; };
    list.logText = "фото договора " + numberLabel(owner.contract);
    list.addCaption = "Добавить фото";
    list.deleteCaption = "Удалить фото";
    // Page 8 of contract 57 gives "photo57a8". The letter keeps it apart from page 78 of contract
    // 5, which gives "photo5a78". The name uses dopn and not nfoto, so it does not depend on the
    // page's place in the list.
    const auto stem = [](const Row& page) { return "photo" + digits(page[nnreg]) + 'a' + digits(page[dopn]); };
    showChildList(desk, withPages(list, {.file = {dop1, nnreg, Folder::photos, stem}, .description = opfoto}));
}

void showOfficeFiles(const Owner& owner)
{
    // Declared before the binding, which works on this selection, so that it is destroyed after
    // it.
    const std::shared_ptr<Selection> record = owner.record();
    Binding contract(*record, owner.desk.marks());
    ChildList list = owner.framed(officeFiles(contractFiles, owner.number(), owner.access));
    // Holds the binding and the owner by reference, so the list must not be used after this
    // function returns.
    list.steps.push_back([&](Frame& frame, RecordList&) { frame.below.push_back(ownFileSlot(owner.desk, contract)); });
    showChildList(owner.desk, list);
}

} // namespace tarvel::contracts
