#include "screens/attachment.h"

#include "core/error.h"
#include "ui/messages.h"
#include "workstation/workstation.h"

namespace tarvel {
namespace {

bool confirmErasing(const QString& question)
{
    return ask("Удаление", question);
}

/// The stem, a point and an extension.
bool isNamedBy(const QString& name, const QString& stem)
{
    const QString extension = name.mid(stem.size() + 1);
    return name.startsWith(stem + '.') && !extension.isEmpty() && !extension.contains(u'.');
}

} // namespace

Attachment::Attachment(Workstation& ws, Selection& rows, FileField field)
    : m_ws(ws), m_rows(rows), m_field(std::move(field)), m_store(ws.pth.path(), m_field.folder)
{
    // The field's own folder is the one whose counters pass over its names.
    if (folderName(m_field.folder) != m_field.name.folder())
        throw std::logic_error(m_field.name.name().toStdString() + " names files of another folder");
}

QString Attachment::pathOf(const Row& row) const
{
    const QString name = row.text(m_field.name);
    return isBareName(name) ? m_store.pathOf(name) : QString();
}

bool Attachment::requireRecord() const
{
    const bool present = m_rows.current()[m_field.key] != 0;
    if (!present)
        notice("Выберите запись!");
    return present;
}

void Attachment::view() const
{
    if (requireRecord())
        openStoredFile(m_ws, m_store, m_rows.current().text(m_field.name), m_field.viewer);
}

void Attachment::insert(FileSource source) const
{
    if (!requireRecord())
        return;
    const RowId id = m_rows.currentId();
    if (source == FileSource::Scanner)
        scanInto(id);
    else if (const auto path = chooseSource())
        copyInto(id, *path);
}

void Attachment::erase() const
{
    const RowId id = m_rows.currentId();
    if (!confirmErasing(m_field.erasing) || !id)
        return;
    const Row row = editableRow(id);
    const QString name = row.text(m_field.name);
    m_rows.write({{m_field.name, ""}});
    if (!m_field.deletesOwnFileOnly || isNamedBy(name, m_field.stem(row)))
        deleteFile(name);
}

void Attachment::addRow(FileSource source, const std::function<void()>& append) const
{
    if (source == FileSource::Scanner) {
        append();
        scanInto(m_rows.currentId());
    } else if (const auto path = chooseSource()) {
        append();
        copyInto(m_rows.currentId(), *path);
    }
}

void Attachment::removeRow() const
{
    const RowId id = m_rows.currentId();
    if (confirmErasing(m_field.erasing) && id) {
        const QString name = editableRow(id).text(m_field.name);
        m_rows.removeCurrent();
        // A name typed into another row, or a copy of this one, must not lose its file.
        if (!m_ws.db.exists(from(m_rows.table()).where(m_field.name == name)))
            deleteFile(name);
    } else if (m_rows.currentIndex() + 1 < m_rows.size()) {
        m_rows.step(1);
    }
}

std::optional<QString> Attachment::chooseSource() const
{
    return chooseFile("Выбор файла", m_field.fileTypes.value_or(m_ws.settings.fileTypes));
}

void Attachment::copyInto(RowId id, const QString& sourcePath) const
{
    const QString name = m_store.add(sourcePath, m_field.stem(editableRow(id)), FileStore::Arrival::Replacing);
    m_rows.write({{m_field.name, name}});
}

void Attachment::scanInto(RowId id) const
{
    const auto scanned = captureScan(m_ws, m_field.scan);
    if (!scanned)
        return;
    const QString name = m_field.stem(editableRow(id)) + '.' + scanned->extension;
    m_store.write(name, scanned->content, FileStore::Arrival::Replacing);
    m_rows.write({{m_field.name, name}});
}

/// The list may have moved on while a dialog was open, and the folder must not change for a row that cannot.
Row Attachment::editableRow(RowId id) const
{
    m_rows.reread(); // a refresh would take the row off its card once it has stopped matching the filter
    if (!m_rows.moveToRow(id) || !m_rows.mayEditCurrent())
        throw Error("Запись удалена или недоступна для изменения.");
    return m_rows.current();
}

void Attachment::deleteFile(const QString& name) const
{
    if (isBareName(name))
        tolerate([&] { m_store.remove(name); });
}

} // namespace tarvel
