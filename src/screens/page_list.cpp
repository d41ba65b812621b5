#include "screens/page_list.h"

#include "screens/file_preview.h"
#include "screens/file_slot.h"
#include "screens/page_output.h"
#include "ui/dialog.h"

namespace tarvel {
namespace {

constexpr QSize namedFilesSize{760, 480};
constexpr QSize previewSize{1120, 660};

using Part = std::function<Item(RecordList&)>;

Part stacked(Part upper, Part lower)
{
    if (!lower)
        return upper;
    return [upper = std::move(upper), lower = std::move(lower)](RecordList& list) {
        return VBox{upper(list), lower(list)};
    };
}

Item pickedColumnsLegend(RecordList& list)
{
    const bool picks = std::ranges::any_of(list.columns(), [](const Column& column) { return bool(column.pick); });
    return shownIf(picks && list.rows().access().edit,
                   legend(list.marks().directory, " -  Поля с заполнением из справочников"));
}

Binding& currentRowOf(RecordList& list)
{
    return Binding::ownedBy(list, list.rows(), list.marks());
}

void showLarger(const Attachment& file, const Row& row, const Pages& pages)
{
    const QString description = row.text(pages.description);
    Dialog dialog(pages.viewer, description.isEmpty() ? "Просмотр изображения" : description);
    auto* preview = new FilePreview(FilePreview::Fit::Width);
    preview->showFile(file.pathOf(row));
    const bool needsOtherProgram = preview->page().isNull() && file.store().has(row.text(pages.file.name));
    dialog.setContent(VBox{Item(preview).stretched()},
                      {button("Открыть в другой программе", [&] { file.view(); }).shownIf(needsOtherProgram), Stretch{},
                       dialog.closeButton()});
    dialog.setPreferredSize(980, 1000);
    dialog.run();
}

void viewPage(RecordList& list, const Attachment& file, const Pages& pages)
{
    const Row row = list.current();
    if (endsWithAny(row.text(pages.file.name), pages.openedOutside))
        file.view();
    else if (file.requireRecord())
        showLarger(file, row, pages);
}

Items pageButtons(RecordList& list, const Pages& pages, const QString& title)
{
    Desk& desk = list.desk();
    const Attachment file(desk, list.rows(), pages.file);
    const auto view = [&list, file, pages] { viewPage(list, file, pages); };
    const auto output = [&list, pages, title] { outputPages(list.desk(), list.rows().base(), pages.file, title); };
    const auto save = [&list, pages] { savePages(list.desk(), list.rows().base(), pages.file, pages.description); };
    return {
        button("Просмотр изображения", view).withIcon("eye"),
        button(desk.settings.oof ? "В OpenOffice Writer" : "В Microsoft Word", output).withIcon("file-earmark-text"),
        button("Сохранить файлы", save).withIcon("folder2-open").shownIf(!desk.isRelease28()),
    };
}

} // namespace

ChildList withFileSlot(ChildList list, const FileField& file, const QString& insertCaption)
{
    const auto slot = [file, insertCaption](RecordList& grid) {
        Binding& record = currentRowOf(grid);
        auto& source = sourceChoice(record);
        return VBox{fileSlot(grid.desk(), record, file, "Имя файла", source, insertCaption).withoutCaption(), source};
    };
    list.below = stacked(slot, list.below);
    list.size = list.size.expandedTo(namedFilesSize);
    return list;
}

ChildList withRowFiles(ChildList list, const FileField& field)
{
    const auto name = [field](RecordList& grid) {
        Binding& record = currentRowOf(grid);
        return VBox{fileName(grid.desk(), record, field, "Имя файла").withoutCaption(),
                    HBox{shownIf(grid.rows().access().add, resolutionAdvice()).stretched(), pickedColumnsLegend(grid)}};
    };
    list.below = stacked(name, list.below);
    list.size = list.size.expandedTo(namedFilesSize);
    list.controls = [field, addCaption = list.addCaption, deleteCaption = list.deleteCaption](RecordList& grid,
                                                                                              const Action& append) {
        const Attachment file(grid.desk(), grid.rows(), field);
        auto& source = sourceChoice(currentRowOf(grid), SourceChoice::Advice::None);
        const auto add = [file, &source, append] { file.addRow(source.source(), append); };
        const auto remove = [file] { file.removeRow(); };
        return Items{source, grid.addButton(addCaption, add),
                     button(deleteCaption, remove).withIcon("trash").shownIf(grid.rows().access().remove)};
    };
    return list;
}

ChildList withPages(ChildList list, const Pages& pages)
{
    list.beside = [field = pages.file](RecordList& grid) {
        auto* preview = new FilePreview;
        const Attachment file(grid.desk(), grid.rows(), field);
        grid.follow([preview, file](const Row& row) { preview->showFile(file.pathOf(row)); });
        return preview;
    };
    list.controls = [pages, declared = list](RecordList& grid, const Action& append) {
        const Attachment file(grid.desk(), grid.rows(), pages.file);
        auto& source = sourceChoice(currentRowOf(grid), SourceChoice::Advice::None);
        const auto add = [file, &source, append] {
            append();
            file.insert(source.source());
        };
        return Items{source, grid.addButton(declared.addCaption, add),
                     grid.deleteButton(declared.deleteCaption, declared.deletion)}
               + pageButtons(grid, pages, declared.title);
    };
    list.below = stacked(pickedColumnsLegend, list.below);
    list.size = previewSize;
    return list;
}

Column fileColumn(const Field<QString>& name, const QString& header)
{
    return Column{name, header}.wide(18).checkedBy([](const Value& typed) {
        if (!isBlank(typed))
            requireBareName(fromValue<QString>(typed).trimmed());
    });
}

} // namespace tarvel
