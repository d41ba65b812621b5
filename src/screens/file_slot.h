#pragma once

#include "screens/attachment.h"
#include "ui/binding.h"

namespace tarvel {

/// The options "Файл" and "Сканер" with the advice on resolution. Several slots may share one.
/// It hides, like everything else that changes a file, while the record is read-only.
class SourceChoice : public QWidget {
public:
    enum class Advice { Shown, None };

    SourceChoice(Binding& record, Advice advice);

    FileSource source() const;

private:
    Editor& m_options;
};

SourceChoice& sourceChoice(Binding& record, SourceChoice::Advice advice = SourceChoice::Advice::Shown);
QLabel& resolutionAdvice();

/// The stored name in a locked box, followed by "Просмотр" or the caption given. It follows the binding's row, so it
/// serves a card and the current row of a list alike.
Editor& fileName(Workstation& ws, Binding& record, const FileField& field, const QString& caption,
                 const QString& viewCaption = "Просмотр");

/// The same with the delete button and the insert button.
///
///     auto& source = sourceChoice(record);
///     Form{{fileSlot(ws, record, agreedCopy, "Согласованная доверенность", source)}, {source}}
Editor& fileSlot(Workstation& ws, Binding& record, const FileField& field, const QString& caption,
                 const SourceChoice& source, const QString& insertCaption = "Вставить фото");

/// One slot of the selection's current row in a window of its own, with a preview. Waits until it closes.
void showFileSlot(Workstation& ws, Selection& rows, const FileField& field, const QString& name, const QString& title);

} // namespace tarvel
