#pragma once

#include "screens/attachment.h"
#include "screens/child_list.h"

// Child lists whose rows keep files. Each function completes a declaration, for showChildList or openChildList.
// All of them only list and view when the declaration's `access` is read-only. The last two bring the legend
// for columns that are filled from directories.

namespace tarvel {

/// Rows are added empty; the file slot under the grid serves the current one. A deleted row leaves its file.
ChildList withFileSlot(ChildList list, const FileField& file, const QString& insertCaption = "Вставить фото");

/// A row stands for its file: it is added with one, and deleting it deletes the file.
ChildList withRowFiles(ChildList list, const FileField& file);

struct Pages {
    FileField file;
    /// Goes into the names of saved copies.
    const Field<QString>& description;
    /// The name of the larger viewer's screen.
    QString viewer = "viewdf";
    /// Files with these endings open in an outside program instead.
    QStringList openedOutside{"TIF", "TIFF", "PDF"};
    /// Beside the mark of the columns filled from directories.
    QString legend = " -  Поля с заполнением из справочников";
    /// The name in `shabl` under which the open suite keeps the document of all pages, if it is kept.
    QString storedAs;
};

/// The scanned page list: a preview beside the grid, adding from a file or a scanner, viewing, all pages in one
/// document, and saving copies. A deleted row leaves its file.
///
///     showChildList(desk, withPages({
///         .name = "preddf",
///         .rows = rowsWith(prddopf::nnreg, key).orderedBy(prddopf::nfoto),
///         .columns = {…, Column{prddopf::opfoto, "Описание"}.pickedBy(…), fileColumn(prddopf::dop1, "Файл")},
///         .newRow = [&] { return Values{{prddopf::nnreg, key}, {prddopf::dopn, desk.db.numbers().next(lnn2)}}; },
///         .number = &prddopf::nfoto,
///     }, {.file = pageFile, .description = prddopf::opfoto}));
ChildList withPages(ChildList list, const Pages& pages);

/// A column of stored names. Unless it is locked it can be typed into, and takes nothing but a bare name.
Column fileColumn(const Field<QString>& name, const QString& header);

/// What a box of a stored name takes: nothing, or a bare name.
void checkStoredName(const Value& typed);

} // namespace tarvel
