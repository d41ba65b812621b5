#include "store/table.h"

#include "store/connection.h"

namespace tarvel {

Table::Table(const Schema& schema, const char* name, FirstRows firstRows) : m_name(name), m_firstRows(firstRows)
{
    schema.m_tables.push_back(this);
}

std::vector<Values> Table::firstRows() const
{
    return m_firstRows ? m_firstRows() : std::vector<Values>();
}

const SortKey* Table::sortKeyOf(const AnyField& field) const
{
    const auto found = std::ranges::find_if(m_sortKeys, [&](const SortKey* key) { return &key->text() == &field; });
    return found == m_sortKeys.end() ? nullptr : *found;
}

bool Table::keepsTrimmed(const AnyField& field) const
{
    return std::ranges::find(m_trimmed, &field) != m_trimmed.end();
}

void Table::addIndex(IndexColumns index) const
{
    if (std::ranges::find(m_indexes, index.name, &IndexColumns::name) == m_indexes.end())
        m_indexes.push_back(std::move(index));
}

std::vector<Values> oneRow()
{
    return std::vector<Values>(1);
}

AnyField::AnyField(const Table& table, QString name, Kind kind, Value initial)
    : m_table(table), m_name(std::move(name)), m_kind(kind), m_initial(std::move(initial)),
      m_position(table.m_fields.size())
{
    table.m_fields.push_back(this);
}

Sql AnyField::qualifiedName() const
{
    return {u'"' + m_table.name() + "\".\"" + m_name + u'"'};
}

template <class T>
Field<T>::Field(const Table& table, const char* name)
    : AnyField(table, name, kindOf<T>(), blankValue(kindOf<T>())), Expr<T>(qualifiedName())
{}

template <class T>
Field<T>::Field(const Table& table, const char* name, const T& initial)
    : AnyField(table, name, kindOf<T>(), toValue(initial)), Expr<T>(qualifiedName())
{}

template <class T>
Field<T>::~Field() = default;

template class Field<bool>;
template class Field<int>;
template class Field<double>;
template class Field<Money>;
template class Field<QString>;
template class Field<Date>;
template class Field<QDateTime>;

Index::Index(std::initializer_list<FieldRef> fields)
{
    const Table& table = fields.begin()->get().table();
    IndexColumns index{table.name(), {}};
    for (const AnyField& field : fields) {
        index.name += u'_' + field.name();
        index.columns += quoted(field.name());
    }
    table.addIndex(std::move(index));
}

SortKey::SortKey(const Field<QString>& text) : m_text(text), m_column("_sort_" + text.name())
{
    text.table().m_sortKeys.push_back(this);
}

Sql SortKey::qualifiedName() const
{
    return {quoted(m_text.table().name()) + u'.' + quoted(m_column)};
}

KeptTrimmed::KeptTrimmed(std::initializer_list<std::reference_wrapper<const Field<QString>>> texts)
{
    for (const Field<QString>& text : texts)
        text.table().m_trimmed.push_back(&text);
}

Values operator+(Values left, const Values& right)
{
    for (const Assignment& added : right) {
        std::erase_if(left, [&](const Assignment& earlier) { return earlier.field == added.field; });
        left.push_back(added);
    }
    return left;
}

} // namespace tarvel
