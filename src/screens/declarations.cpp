/*
 * Remembers the declared screens by name and shape, and the queries and sort orders of journals.
 * Reopening a screen with the same shape passes, while a second shape under a known name throws
 * std::logic_error.
 */
#include "screens/declarations.h"

#include <stdexcept>

namespace tarvel {

namespace {

[[noreturn]] void fail(const QString& what)
{
    throw std::logic_error(what.toStdString());
}

} // namespace

void Declarations::screen(const QString& name, const QString& shape)
{
    // `try_emplace` leaves an existing entry alone, so `known` holds the first shape for the
    // comparison and the message.
    const auto [known, isNew] = m_shapes.try_emplace(name, shape);
    if (!isNew && known->second != shape)
        fail("two screens are named " + name + ": " + known->second + " and " + shape);
}

void Declarations::journal(const QString& name, const Query& rows, const Columns& columns)
{
    if (std::ranges::find(m_journals, name, &JournalReads::name) != m_journals.end())
        return;
    std::vector<Order> orders;
    std::vector<SortedColumn> sorted;
    for (const Column& column : columns) {
        // Columns without an order are skipped, which keeps `orders` and `sorted` parallel.
        if (column.order) {
            orders.push_back(*column.order);
            sorted.push_back({column.header, column.field, *column.order});
        }
    }
    m_journals.push_back({name, rows, std::move(orders), std::move(sorted)});
}

QString Declarations::shapeOf(const Table& table, const Columns& columns)
{
    QStringList headers;
    for (const Column& column : columns)
        headers += column.header;
    return table.name() + ": " + headers.join(" | ");
}

} // namespace tarvel
