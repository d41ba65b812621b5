#pragma once

#include "ui/column.h"

#include <map>

namespace tarvel {

/// A column whose header sorts the rows.
struct SortedColumn {
    QString header;
    const AnyField* field; // none where the text is worked out from the row
    Order order;
};

/// A journal as it opens: its rows in the order that it opens in, without a filter, and the orders of its columns.
struct JournalReads {
    QString name;
    Query rows;
    std::vector<Order> orders;
    std::vector<SortedColumn> sorted;
};

/// The screens as they are declared, checked as each one is made, so that using every screen checks every
/// declaration: one name for one screen, columns and fields of the list's or card's own table, and new child rows
/// that stay with their owner. A broken declaration is a fault of the program, and throws.
class Declarations {
public:
    /// `shape` tells one screen from another, such as its table and its columns.
    void screen(const QString& name, const QString& shape);

    static QString shapeOf(const Table& table, const Columns& columns);

    /// Keeps what a journal reads, the first time that it opens, so that a test can see how every order is read.
    void journal(const QString& name, const Query& rows, const Columns& columns);
    const std::vector<JournalReads>& journals() const { return m_journals; }

private:
    std::map<QString, QString> m_shapes;
    std::vector<JournalReads> m_journals;
};

} // namespace tarvel
