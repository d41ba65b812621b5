#pragma once

#include "ui/column.h"

#include <map>

namespace tarvel {

/// The screens as they are declared, checked as each one is made, so that using every screen checks every
/// declaration: one name for one screen, columns and fields of the list's or card's own table, and new child rows
/// that stay with their owner. A broken declaration is a fault of the program, and throws.
class Declarations {
public:
    /// `shape` tells one screen from another, such as its table and its columns.
    void screen(const QString& name, const QString& shape);

    static QString shapeOf(const Table& table, const Columns& columns);

private:
    std::map<QString, QString> m_shapes;
};

} // namespace tarvel
