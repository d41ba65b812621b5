#pragma once

#include "support/documents.h"

#include <numeric>

/// How the suite shows a table's cells, for the tests of tables.
namespace tarvel::office {

inline double widthOf(const ShownTable& table)
{
    return std::reduce(table.widths.begin(), table.widths.end());
}

inline bool isLined(const Shown& cell, const char* side)
{
    const QString line = cell.style.value(QString("fo:border-") + side, cell.style.value("fo:border"));
    return !line.isEmpty() && line != "none" && millimetresOf(line.section(' ', 0, 0)) > 0;
}

/// "trbl" for lines on all four sides, "--b-" for one underneath.
inline QString linesOf(const Shown& cell)
{
    QString sides;
    for (const char* side : {"top", "right", "bottom", "left"})
        sides += isLined(cell, side) ? side[0] : '-';
    return sides;
}

/// How many columns of the table it covers.
inline int spanOf(const Shown& cell)
{
    return cell.style.value("table:number-columns-spanned", "1").toInt();
}

} // namespace tarvel::office
