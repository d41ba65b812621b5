#include "screens/office_files.h"

#include "core/error.h"
#include "core/text.h"
#include "data/contract_children.h"
#include "screens/desk.h"
#include "screens/stored_file.h"
#include "ui/messages.h"

#include <QFileInfo>
#include <QUrl>

namespace tarvel {

namespace {

FileStore copies(const Workstation& ws)
{
    return ws.files(Folder::doks).folder();
}

void add(const OfficeFileTable& table, int owner, RecordList& list)
{
    const std::optional<QString> path = chooseFile("Выбор файла");
    if (!path)
        return;
    Desk& desk = list.desk();
    // The number is shared by the office files of every register, so two records never store one name.
    const QString stem = "DOK" + digits(owner) + 'a' + digits(desk.db.numbers().next(lndok));
    desk.files(Folder::doks).put({table.file}, stem, Content::copyOf(*path), [&](const QString& name) {
        list.rows().append(
            {{table.owner, owner}, {table.file, name}, {table.description, QFileInfo(*path).completeBaseName()}});
    });
}

void open(Desk& desk, const QString& name)
{
    if (isStoredOfficeFile(name))
        openStoredFile(desk, copies(desk), name);
    else if (QFileInfo(name).isFile())
        desk.launcher.open(QUrl::fromLocalFile(name));
    else
        throw Error("Файл не найден: " + name);
}

} // namespace

bool isStoredOfficeFile(const QString& name)
{
    return name.startsWith("DOK", Qt::CaseInsensitive);
}

std::vector<MailFile> officeMailFiles(const Store& db, const OfficeFileTable& table, int owner)
{
    std::vector<MailFile> files;
    for (const Row& row : db.rows(rowsWith(table.owner, owner))) {
        const QString name = row.text(table.file);
        const auto folder = isStoredOfficeFile(name) ? std::optional(Folder::doks) : std::nullopt;
        files.push_back({folder, name, "файл офиса", row.text(table.description)});
    }
    return files;
}

ChildList officeFiles(const OfficeFileTable& table, int owner, const Access& access)
{
    ChildList list = ownedBy(table.owner, owner, access);
    list.title = "Файлы Office";
    list.columns = {Column{table.description, "Описание"}.wide(44), Column{table.file, "Файл"}.wide(26).locked()};
    list.size = {920, 460};
    list.steps.push_back([table, owner, deletion = list.deletion](Frame& frame, RecordList& grid) {
        const Action opening =
            grid.onCurrent([&grid, table](const Row& row) { open(grid.desk(), row.text(table.file)); });
        frame.buttons = {grid.addButton("Добавить файл", [table, owner, &grid] { add(table, owner, grid); }),
                         grid.deleteButton("Удалить файл", deletion), button("Открыть", opening).withIcon("eye")};
    });
    return list;
}

} // namespace tarvel
