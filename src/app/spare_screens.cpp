#include "app/spare_screens.h"

#include "data/settings.h"
#include "ui/dialog.h"
#include "ui/editor.h"

#include <QLabel>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlTableModel>

namespace tarvel::app {

namespace {

std::optional<std::vector<QSqlRecord>> readExternalTable(const QString& dataSource, const QString& name)
{
    const QString connection = "sqlprog";
    const auto disconnect = qScopeGuard([&] { QSqlDatabase::removeDatabase(connection); });
    QSqlDatabase source = QSqlDatabase::addDatabase("QODBC", connection);
    source.setDatabaseName(dataSource);
    if (!source.open())
        return std::nullopt;

    QSqlTableModel table(nullptr, source);
    table.setTable(name);
    if (!table.select())
        return std::nullopt;
    while (table.canFetchMore())
        table.fetchMore();
    std::vector<QSqlRecord> records;
    for (int row = 0; row < table.rowCount(); ++row)
        records.push_back(table.record(row));
    return records;
}

} // namespace

void next()
{
    Dialog dialog("next", "Предупреждение");
    QLabel& text = heading("ЕЩЁ НЕ СДЕЛАНО !!!");
    text.setAlignment(Qt::AlignCenter);
    dialog.setContent(text);
    dialog.setPreferredSize(360);
    dialog.run();
}

void vibupr(Store& db)
{
    const std::vector<Row> directorates = db.rows(prdspup::table);
    QStringList lines;
    for (const Row& directorate : directorates)
        lines += directorate.text(prdspup::nup) + " — " + directorate.text(prdspup::up);

    Dialog dialog("vibupr", "Выбор управления");
    Editor& list = input("Управление", -1).oneOf(numberedChoices(lines));
    list.onChoice([&] {
        const Row& chosen = directorates.at(list.get<int>());
        db.updateFirst({{fill::nfil, chosen[prdspup::nup]}, {fill::fil, chosen[prdspup::up]}});
    });
    dialog.setContent(Form{{list}});
    dialog.setPreferredSize(460);
    dialog.run();
}

std::vector<QSqlRecord> sqlprog(const QString& dataSource)
{
    const auto records = readExternalTable(dataSource, "Sc97");
    if (!records)
        notice("Ошибка!!!", 2);
    return records.value_or(std::vector<QSqlRecord>());
}

} // namespace tarvel::app
