/*
 * Builds a titled list as two tables, an unlined one for the title and a lined one for the data,
 * and appends them in that order. The title table is kept with what follows, so the title does not
 * stay behind alone at the foot of a page.
 */
#include "office/table_document.h"

namespace tarvel::office {

tabular::Table titleTable(const TitledList& list)
{
    tabular::Table table{.columns = {{.share = 1}}, .look = list.titleLook, .lined = false, .keptWithNext = true};
    for (const QString& text : list.title)
        table.rows.push_back(tabular::row({text}));
    return table;
}

tabular::Table dataTable(const TitledList& list)
{
    tabular::Table table{.columns = list.columns, .look = list.look};
    table.rows.reserve(list.rows.size() + 1);
    tabular::Row& header = table.rows.emplace_back(tabular::row(list.headers, list.headerLook));
    // With neither set, the header keeps the table's own lines.
    header.lines = list.headerLines ? list.headerLines : list.cellLines;
    header.heading = true;
    for (const QStringList& texts : list.rows) {
        tabular::Row& row = table.rows.emplace_back(tabular::row(texts));
        row.lines = list.cellLines;
    }
    return table;
}

void append(Document& document, const TitledList& list)
{
    document.append(titleTable(list));
    document.append(dataTable(list));
}

} // namespace tarvel::office
