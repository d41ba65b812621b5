#include "screens/file_slot.h"

#include "screens/file_preview.h"
#include "ui/dialog.h"
#include "ui/messages.h"
#include "workstation/workstation.h"

namespace tarvel {
namespace {

/// In an empty list the widget stays, so that the screen keeps its shape when the first row is added.
QWidget& hideWhileReadOnly(Binding& record, QWidget& widget)
{
    record.follow([&widget, &rows = record.rows()](const Row& row) {
        const bool editable = row ? rows.mayEdit(row) : rows.access().edit;
        if (!editable || widget.parentWidget()) // showing it before it has a parent would make it a window
            widget.setVisible(editable);
    });
    return widget;
}

} // namespace

SourceChoice::SourceChoice(Binding& record, Advice advice)
    : m_options(input<int>("Источник").options(numberedChoices({"Файл", "Сканер"})).withoutCaption())
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 3, 0, 3); // as high as the buttons beside it
    layout->addWidget(&m_options);
    if (advice == Advice::Shown)
        layout->addWidget(&resolutionAdvice(), 1);
    hideWhileReadOnly(record, *this);
}

FileSource SourceChoice::source() const
{
    return m_options.get<int>() == 0 ? FileSource::Disk : FileSource::Scanner;
}

SourceChoice& sourceChoice(Binding& record, SourceChoice::Advice advice)
{
    return *new SourceChoice(record, advice);
}

QLabel& resolutionAdvice()
{
    return hint("Рекомендуемое разрешение при сканировании - 100dpi");
}

Editor& fileName(Workstation& ws, Binding& record, const FileField& field, const QString& caption,
                 const QString& viewCaption)
{
    const Attachment file(ws, record.rows(), field);
    // Several files of a record may stand side by side: the tip tells their buttons apart.
    Button& view = button(viewCaption, [file] { file.view(); }).withIcon("eye").withTip(viewCaption + ": " + caption);
    return record.field(field.name, caption).locked().beside(view);
}

Editor& fileSlot(Workstation& ws, Binding& record, const FileField& field, const QString& caption,
                 const SourceChoice& source, const QString& insertCaption)
{
    const Attachment file(ws, record.rows(), field);
    Button& erase = iconButton("x-lg", "Удалить изображение", [file] { file.erase(); }).writes();
    Button& insert =
        button(insertCaption, [file, &source] { file.insert(source.source()); }).writes().withIcon("paperclip");
    return fileName(ws, record, field, caption)
        .beside(hideWhileReadOnly(record, erase))
        .beside(hideWhileReadOnly(record, insert));
}

void showFileSlot(Workstation& ws, Selection& rows, const FileField& field, const QString& name, const QString& title)
{
    Dialog dialog(name, title);
    Binding record(rows, {});
    auto* preview = new FilePreview;
    const Attachment file(ws, rows, field);
    record.follow([preview, file](const Row& row) { preview->showFile(file.pathOf(row)); });
    if (ws.settings.pogena) // as the hint beside the embedded objects says
        QObject::connect(preview, &FilePreview::doubleClicked, preview, [file] { attempt([&] { file.view(); }); });
    auto& source = sourceChoice(record);
    dialog.setContent(
        VBox{Item(preview).stretched(), Form{{fileSlot(ws, record, field, "Файл фото", source)}, {source}}},
        {dialog.closeButton()});
    dialog.setPreferredSize(680, 660);
    dialog.run();
}

} // namespace tarvel
