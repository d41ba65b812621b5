#include "store/table.h"

namespace tarvel {

Table::Table(const Schema& schema, const char* name, FirstRows firstRows) : m_name(name), m_firstRows(firstRows)
{
    schema.m_tables.push_back(this);
}

std::vector<Values> Table::firstRows() const
{
    return m_firstRows ? m_firstRows() : std::vector<Values>();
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
    auto& index = fields.begin()->get().table().m_indexes.emplace_back();
    for (const AnyField& field : fields)
        index.push_back(&field);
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
