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

} // namespace

Attachment::Attachment(Workstation& ws, Selection& rows, FileField field)
    : m_ws(ws), m_rows(rows), m_field(std::move(field)), m_files(ws.files(m_field.folder))
{
    // The field's own folder is the one whose counters pass over its names.
    if (folderName(m_field.folder) != m_field.name.folder())
        throw std::logic_error(m_field.name.name().toStdString() + " names files of another folder");
}

QString Attachment::pathOf(const Row& row) const
{
    const QString name = row.text(m_field.name);
    return isBareName(name) ? store().pathOf(name) : QString();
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
        openStoredFile(m_ws, store(), m_rows.current().text(m_field.name), m_field.viewer);
}

void Attachment::insert(FileSource source) const
{
    if (!requireRecord())
        return;
    const RowId id = m_rows.currentId();
    if (source == FileSource::Scanner)
        scanInto(id);
    else if (const auto path = chooseSource())
        storeFor(id, Content::copyOf(*path));
}

void Attachment::insertCopyOf(const QString& path) const
{
    if (requireRecord())
        storeFor(m_rows.currentId(), Content::copyOf(path));
}

void Attachment::erase() const
{
    const RowId id = m_rows.currentId();
    if (!confirmErasing(m_field.erasing) || !id)
        return;
    const Row row = editableRow(id);
    const QString name = row.text(m_field.name);
    m_rows.write({{m_field.name, ""}});
    if (!m_field.deletesOwnFileOnly || StoredFiles::isOfStem(name, m_field.stem(row)))
        deleteFile(id, name);
}

void Attachment::addRow(FileSource source, const std::function<void()>& append) const
{
    if (source == FileSource::Scanner) {
        append();
        scanInto(m_rows.currentId());
    } else if (const auto path = chooseSource()) {
        append();
        storeFor(m_rows.currentId(), Content::copyOf(*path));
    }
}

void Attachment::removeRow() const
{
    const RowId id = m_rows.currentId();
    if (confirmErasing(m_field.erasing) && id) {
        const QString name = editableRow(id).text(m_field.name);
        m_rows.removeCurrent();
        deleteFile(id, name);
    } else if (m_rows.currentIndex() + 1 < m_rows.size()) {
        m_rows.step(1);
    }
}

std::optional<QString> Attachment::chooseSource() const
{
    return chooseFile("Выбор файла", m_field.fileTypes.value_or(m_ws.settings.fileTypes));
}

void Attachment::storeFor(RowId id, const Content& content) const
{
    const Stem stem = m_field.stem(editableRow(id));
    m_files.put({m_field.name, id}, stem, content,
                [&](const QString& name) { m_rows.write(id, {{m_field.name, name}}); });
}

void Attachment::scanInto(RowId id) const
{
    if (const auto scanned = captureScan(m_ws, m_field.scan))
        storeFor(id, Content::of(scanned->content, scanned->extension));
}

/// The list may have moved on while a dialog was open, and the folder must not change for a row that cannot.
Row Attachment::editableRow(RowId id) const
{
    m_rows.reread(); // a refresh would take the row off its card once it has stopped matching the filter
    if (!m_rows.moveToRow(id) || !m_rows.mayEditCurrent())
        throw Error("Запись удалена или недоступна для изменения.");
    return m_rows.current();
}

/// A name typed into another row, a copy of this one, or one of another table keeps its file.
void Attachment::deleteFile(RowId id, const QString& name) const
{
    tolerate([&] { m_files.letGo({m_field.name, id}, name); });
}

} // namespace tarvel
