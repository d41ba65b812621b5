#include "store/row.h"

#include <stdexcept>

namespace tarvel {

Row::Row(const Table& table, RowId id, std::vector<Value> values)
    : m_table(&table), m_id(id), m_values(std::move(values))
{}

Value Row::value(const AnyField& field) const
{
    if (!m_table)
        return blankValue(field.kind());
    if (m_table != &field.table())
        throw std::logic_error(field.qualifiedName().text.toStdString() + " read from a row of another table");
    return m_values[field.position()];
}

QString Row::text(const AnyField& field) const
{
    return shownText(field.kind(), value(field)).trimmed();
}

Values Row::values(const std::vector<FieldRef>& fields) const
{
    Values values;
    for (const AnyField& field : fields)
        values.emplace_back(&field, value(field));
    return values;
}

Values Row::allValues() const
{
    Values values;
    for (size_t position = 0; position < m_values.size(); ++position)
        values.emplace_back(m_table->fields()[position], m_values[position]);
    return values;
}

} // namespace tarvel
