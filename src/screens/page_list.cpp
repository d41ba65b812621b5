/*
 * Completes declarations of child lists whose rows keep files. No control is made at that point:
 * each function appends a step to `steps`, and the step, once given the frame and the grid, adds
 * the file controls and may replace how the grid adds or removes rows. The controls reach the
 * grid's rows through a Binding and an Attachment. Steps hold copies of their settings, since they
 * run after the completing function has returned.
 */
#include "screens/page_list.h"

#include "screens/file_preview.h"
#include "screens/file_slot.h"
#include "screens/page_output.h"
#include "ui/dialog.h"

namespace tarvel {
namespace {

constexpr QSize namedFilesSize{760, 480};
constexpr QSize previewSize{1120, 660};

// Shown only when some column has a `pick` and the rows may be edited, so a read-only list goes
// without it.
Item pickedColumnsLegend(RecordList& list, const QString& meaning = " -  Поля с заполнением из справочников")
{
    const bool picks = std::ranges::any_of(list.columns(), [](const Column& column) { return bool(column.pick); });
    return shownIf(picks && list.rows().access().edit, legend(list.marks().directory, meaning));
}

Binding& currentRowOf(RecordList& list)
{
    return Binding::ownedBy(list, list.rows(), list.marks());
}

void showLarger(const Attachment& file, const Row& row, const Pages& pages)
{
    const auto viewOutside = [file] { file.view(); };
    showFileLarger(pages.viewer, row.text(pages.description), file.pathOf(row), viewOutside);
}

// The row is read at the click. A name with an outside ending, such as "PDF" by default, goes to
// `view()`; with any other, `requireRecord()` must agree before the viewer opens.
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
    // The buttons' lambdas outlive this call, so they copy `file` and `pages`; the grid is held by
    // reference and must outlive its buttons.
    const auto view = [&list, file, pages] { viewPage(list, file, pages); };
    const auto output = [&list, pages, title] {
        outputPages(list.desk(), list.rows().base(), pages.file, title, pages.storedAs);
    };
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
    list.steps.push_back([file, insertCaption](Frame& frame, RecordList& grid) {
        Binding& record = currentRowOf(grid);
        auto& source = sourceChoice(record);
        frame.below.insert(
            frame.below.begin(),
            VBox{fileSlot(grid.desk(), record, file, "Имя файла", source, insertCaption).withoutCaption(), source});
    });
    // Grows only the dimension that is too small: a declared 900 by 400 becomes 900 by 480.
    list.size = list.size.expandedTo(namedFilesSize);
    return list;
}

ChildList withRowFiles(ChildList list, const FileField& field)
{
    list.steps.push_back([field](Frame& frame, RecordList& grid) {
        const Attachment file(grid.desk(), grid.rows(), field);
        Binding& record = currentRowOf(grid);
        frame.below.insert(
            frame.below.begin(),
            VBox{fileName(grid.desk(), record, field, "Имя файла").withoutCaption(),
                 HBox{shownIf(grid.rows().access().add, resolutionAdvice()).stretched(), pickedColumnsLegend(grid)}});
        auto& source = sourceChoice(record, SourceChoice::Advice::None);
        // `append` is the grid's adding action as it stood before `setAdding` replaces it;
        // `addRow` takes it along with the source, so that one action adds both row and file.
        grid.setAdding([file, &source, append = grid.adding()] { file.addRow(source.source(), append); });
        grid.setRemoving([file] { file.removeRow(); });
        frame.buttons.insert(frame.buttons.begin(), source);
    });
    list.size = list.size.expandedTo(namedFilesSize);
    return list;
}

ChildList withPages(ChildList list, const Pages& pages)
{
    list.steps.push_back([pages, title = list.title](Frame& frame, RecordList& grid) {
        const Attachment file(grid.desk(), grid.rows(), pages.file);
        auto* preview = new FilePreview;
        grid.follow([preview, file](const Row& row) { preview->showFile(file.pathOf(row)); });
        frame.beside.push_back(preview);
        auto& source = sourceChoice(currentRowOf(grid), SourceChoice::Advice::None);
        // Here the row comes first: `insert` is told the source but no row, so the new row has to
        // be there before it. Removal stays as the grid has it.
        grid.setAdding([file, &source, append = grid.adding()] {
            append();
            file.insert(source.source());
        });
        frame.buttons.insert(frame.buttons.begin(), source);
        frame.buttons = frame.buttons + pageButtons(grid, pages, title);
        frame.below.insert(frame.below.begin(), pickedColumnsLegend(grid, pages.legend));
    });
    // Replaces a declared size, even a larger one.
    list.size = previewSize;
    return list;
}

Column fileColumn(const Field<QString>& name, const QString& header)
{
    return Column{name, header}.wide(18).checkedBy(checkStoredName);
}

// Blank passes, as a row may have no file. Spaces around a name do not count: " a.jpg " is judged
// as "a.jpg", and the typed value is not changed here.
void checkStoredName(const Value& typed)
{
    if (!isBlank(typed))
        requireBareName(fromValue<QString>(typed).trimmed());
}

} // namespace tarvel
