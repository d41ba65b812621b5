#pragma once

#include "core/table.h"

#include <vector>

/// What the cells of a described row hold, for the tests of documents.
namespace tarvel {

inline QStringList textsOf(const tabular::Row& row)
{
    QStringList texts;
    for (const tabular::Cell& cell : row.cells)
        texts << cell.text;
    return texts;
}

/// Of each cell, in points.
inline std::vector<double> widthsOf(const tabular::Row& row)
{
    std::vector<double> widths;
    for (const tabular::Cell& cell : row.cells)
        widths.push_back(cell.points);
    return widths;
}

} // namespace tarvel
