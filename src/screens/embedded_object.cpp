/*
 * Makes a button column whose caption is the stored file's name and whose press opens that file's
 * slot for the current row.
 */
#include "screens/embedded_object.h"

#include "screens/file_slot.h"

namespace tarvel {

QString objectCaption(const Row& row, const Field<QString>& name)
{
    return row.text(name).isEmpty() ? "нет файла" : row.text(name);
}

Column objectColumn(Desk& desk, const FileField& field, const QString& header)
{
    const auto show = [&desk, field, header](Selection& rows) {
        showFileSlot(desk, rows, field, field.name.name(), header);
    };
    // Refers to the name field instead of copying it, so that field must outlive the column.
    const auto caption = [&name = field.name](const Row& row) { return objectCaption(row, name); };
    return Column{caption, header}.wide(12).asButton(show).hidden(!desk.settings.pogena);
}

} // namespace tarvel
