#include "contracts/child_screens.h"

#include "contracts/directories.h"
#include "contracts/mail.h"
#include "core/error.h"
#include "core/text.h"
#include "data/contract_children.h"
#include "data/contracts.h"
#include "screens/file_slot.h"
#include "screens/page_list.h"

#include <QFileInfo>
#include <QUrl>

namespace tarvel::contracts {

namespace {

QString numberLabel(const Row& contract)
{
    return contract[preddog::prd] ? "Преддог.№" + digits(contract[preddog::prdn])
                                  : "№" + contract.text(preddog::fullnom);
}

void addOfficeFile(const Owner& owner, RecordList& list)
{
    const std::optional<QString> path = chooseFile("Выбор файла");
    if (!path)
        return;
    const QString stem = "DOK" + digits(owner.number()) + 'a' + digits(owner.desk.db.nextNumber(lndok));
    const QString name = FileStore(owner.desk.pth.path(), Folder::doks).add(*path, stem);
    list.rows().append({{prdofis::nnreg, owner.number()},
                        {prdofis::foto1, name},
                        {prdofis::nam, QFileInfo(*path).completeBaseName()}});
}

void openOfficeFile(Desk& desk, const QString& name)
{
    if (isStoredOfficeFile(name))
        openStoredFile(desk, FileStore(desk.pth.path(), Folder::doks), name);
    else if (QFileInfo(name).isFile())
        desk.launcher.open(QUrl::fromLocalFile(name));
    else
        throw Error("Файл не найден: " + name);
}

Item ownFileSlot(Desk& desk, Binding& contract)
{
    const auto stem = [](const Row& row) { return "dog" + digits(row[preddog::nreg]); };
    const FileField own{preddog::file, preddog::nreg, Folder::photos, stem, ""};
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
    list.newRow = [&desk] { return Values{{dopn, desk.db.nextNumber(lnn2)}}; };
    list.logText = "фото договора " + numberLabel(owner.contract);
    list.addCaption = "Добавить фото";
    list.deleteCaption = "Удалить фото";
    const auto stem = [](const Row& page) { return "photo" + digits(page[nnreg]) + 'a' + digits(page[dopn]); };
    showChildList(desk, withPages(list, {.file = {dop1, nnreg, Folder::photos, stem}, .description = opfoto}));
}

void showOfficeFiles(const Owner& owner)
{
    using namespace prdofis;
    const std::shared_ptr<Selection> record = owner.record();
    Binding contract(*record, owner.desk.marks());
    ChildList list =
        owner.list(nnreg, "Файлы Office", {Column{nam, "Описание"}.wide(44), Column{foto1, "Файл"}.wide(26).locked()});
    list.steps.push_back([&](Frame& frame, RecordList& grid) {
        frame.below.push_back(ownFileSlot(owner.desk, contract));
        const Action open = grid.onCurrent([&](const Row& row) { openOfficeFile(owner.desk, row.text(foto1)); });
        frame.buttons = {grid.addButton("Добавить файл", [&] { addOfficeFile(owner, grid); }),
                         grid.deleteButton("Удалить файл", list.deletion), button("Открыть", open).withIcon("eye")};
    });
    showChildList(owner.desk, list);
}

} // namespace tarvel::contracts
