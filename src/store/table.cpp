/*
 * Lets the schema be declared as objects that enrol themselves: a table adds its address to the
 * schema, and fields, keys, indexes and rules add theirs, or their columns, to the lists of their
 * table. Those lists are then searched by address, so a copy of a field is not found. A schema
 * must therefore exist before its tables and a table before its fields, and what is enrolled must
 * stay where it is for as long as the lists are used.
 */
#include "store/table.h"

#include "store/connection.h"

#include <QRegularExpression>

namespace tarvel {

Table::Table(const Schema& schema, const char* name, FirstRows firstRows) : m_name(name), m_firstRows(firstRows)
{
    schema.m_tables.push_back(this);
}

std::vector<const FileName*> Schema::fileNames() const
{
    std::vector<const FileName*> fields;
    for (const Table* table : m_tables)
        fields.insert(fields.end(), table->fileNames().begin(), table->fileNames().end());
    return fields;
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

bool Table::holdsAtLeastZero(const AnyField& field) const
{
    return std::ranges::find(m_atLeastZero, &field) != m_atLeastZero.end();
}

// Where a field has been given two bounds, the one declared first counts.
std::optional<double> Table::mostOf(const AnyField& field) const
{
    const auto held = std::ranges::find(m_atMost, &field, &std::pair<const AnyField*, double>::first);
    return held == m_atMost.end() ? std::nullopt : std::optional(held->second);
}

// The name alone decides: a second index of the same name is dropped, even if its columns or flags
// differ.
void Table::addIndex(IndexColumns index) const
{
    if (std::ranges::find(m_indexes, index.name, &IndexColumns::name) == m_indexes.end())
        m_indexes.push_back(std::move(index));
}

std::vector<Values> oneRow()
{
    return std::vector<Values>(1);
}

// The position is taken before the field is added, so the first field of a table has 0 and the
// third has 2. The order of declaration thus numbers the fields.
AnyField::AnyField(const Table& table, QString name, Kind kind, Value initial)
    : m_table(table), m_name(std::move(name)), m_kind(kind), m_initial(std::move(initial)),
      m_position(table.m_fields.size())
{
    table.m_fields.push_back(this);
}

// Always with the table's name, as in "client"."name". `SlotSet::passing` relies on this to point
// a filter at another table.
Sql AnyField::qualifiedName() const
{
    return {u'"' + m_table.name() + "\".\"" + m_name + u'"'};
}

// `Expr` is given the name that `AnyField` has stored, so `AnyField` must be built before it.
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

// The constructors and the destructor are defined in this file only, so a field of a further type
// does not link until it has a line here.
template class Field<bool>;
template class Field<int>;
template class Field<double>;
template class Field<Money>;
template class Field<QString>;
template class Field<Date>;
template class Field<QDateTime>;

// The columns come quoted, and the quotes are taken out: `client` with "name" and "city" gives
// client_name_city.
QString plainIndexName(const QString& table, const QStringList& columns)
{
    QString name = table;
    for (const QString& column : columns)
        name += u'_' + QString(column).remove(u'"');
    return name;
}

QString deletedIndexName(const QString& table, const QStringList& columns)
{
    return plainIndexName(table + "_deleted", columns);
}

QString namedIndexName(const QString& table, const QString& column)
{
    return plainIndexName(table + "_named", {column});
}

// Each run of other characters becomes one underscore, and those at the ends go: for the table
// `client`, the term "client"."name" DESC gives client_order_client_name_DESC.
QString orderIndexName(const QString& table, const QStringList& terms)
{
    static const QRegularExpression other("[^A-Za-z0-9]+");
    static const QRegularExpression ends("^_|_$");
    QString name = table + "_order";
    for (const QString& term : terms)
        name += u'_' + QString(term).replace(other, "_").remove(ends);
    return name;
}

// The first field gives the table, so the list must not be empty, and the other fields must be of
// the same table.
Index::Index(std::initializer_list<FieldRef> fields)
{
    const Table& table = fields.begin()->get().table();
    QStringList columns;
    for (const AnyField& field : fields)
        columns += quoted(field.name());
    table.addIndex({plainIndexName(table.name(), columns), columns});
}

SortKey::SortKey(const Field<QString>& text) : m_text(text), m_column("_sort_" + text.name())
{
    text.table().m_sortKeys.push_back(this);
}

Sql SortKey::qualifiedName() const
{
    return {quoted(m_text.table().name()) + u'.' + quoted(m_column)};
}

FileName::FileName(const Table& table, const char* name, const char* folder, Naming naming)
    : Field<QString>(table, name), m_folder(folder), m_naming(naming)
{
    enrol();
}

FileName::FileName(const Table& table, const char* name, const char* folder, Naming naming, const QString& initial)
    : Field<QString>(table, name, initial), m_folder(folder), m_naming(naming)
{
    enrol();
}

// The index has a name of its own kind, such as client_named_photo, so `addIndex` does not take it
// for a plain index over the same column, client_photo.
void FileName::enrol() const
{
    table().m_fileNames.push_back(this);
    table().addIndex({namedIndexName(table().name(), quoted(name())), {quoted(name())}, false, true});
}

Filter FileName::namesSomething() const
{
    // Written out, not bound, so that the planner sees the condition of the field's index.
    return Filter(Sql::compose("(%1 <> '')", {sql()}));
}

KeptTrimmed::KeptTrimmed(std::initializer_list<std::reference_wrapper<const Field<QString>>> texts)
{
    for (const Field<QString>& text : texts)
        text.table().m_trimmed.push_back(&text);
}

// Each figure is enrolled in its own table, so one list may span several tables.
AtLeastZero::AtLeastZero(std::initializer_list<FieldRef> figures)
{
    for (const AnyField& figure : figures) {
        if (figure.kind() != Kind::Number && figure.kind() != Kind::Real && figure.kind() != Kind::Amount)
            throw std::logic_error(figure.name().toStdString() + " is no figure to hold at least zero");
        figure.table().m_atLeastZero.push_back(&figure);
    }
}

// Narrower than `AtLeastZero`: whole numbers and amounts are refused here, and only `Kind::Real`
// may have an upper bound.
AtMost::AtMost(std::initializer_list<FieldRef> figures, double most) : m_most(most)
{
    for (const AnyField& figure : figures) {
        if (figure.kind() != Kind::Real)
            throw std::logic_error(figure.name().toStdString() + " is no figure with decimals to hold at most a value");
        figure.table().m_atMost.emplace_back(&figure, most);
    }
}

Period::Period(const Field<Date>& first, const Field<Date>& last, QString firstName, QString lastName)
    : m_first(first), m_last(last), m_firstName(std::move(firstName)), m_lastName(std::move(lastName))
{
    if (&first.table() != &last.table())
        throw std::logic_error(first.name().toStdString() + " and " + last.name().toStdString()
                               + " make no period: they are of two tables");
    first.table().m_periods.push_back(this);
}

// A table holds one set at most. A second one throws before the table is touched, so the first
// stays in force. The list must not be empty, as its first field gives the table.
SlotSet::SlotSet(std::initializer_list<std::reference_wrapper<const Field<QString>>> fields)
    : m_table(fields.begin()->get().table()), m_sets("_slotsets_" + m_table.name())
{
    if (m_table.m_slotSet)
        throw std::logic_error(m_table.name().toStdString() + " has a set of slots already");
    for (const Field<QString>& slot : fields)
        m_fields.push_back(&slot);
    m_table.m_slotSet = this;
}

bool SlotSet::holds(const AnyField& field) const
{
    return std::ranges::find(m_fields, &field) != m_fields.end();
}

// For a table `client`, the inner query reads "_slotsets_client" AS "client", so "client"."slot"
// within the filter means the column of the sets, while the name before IN still means the row's
// own table. The filter is to name no fields but the slots, which `holds` tells.
Filter SlotSet::passing(const Filter& filter) const
{
    // Under the table's own name, the sets answer the filter's names of the slots.
    const QString table = quoted(m_table.name());
    return Filter(Sql::compose("(%1 IN (SELECT _id FROM %2 AS %3 WHERE %4))",
                               {{table + u'.' + quoted(column)}, {quoted(m_sets)}, {table}, filter.sql()}));
}

// The right side wins, and a replaced assignment moves to the end: a=1, b=2 plus a=3 gives b=2,
// a=3. Where `right` names a field twice, its last value stays.
Values operator+(Values left, const Values& right)
{
    for (const Assignment& added : right) {
        std::erase_if(left, [&](const Assignment& earlier) { return earlier.field == added.field; });
        left.push_back(added);
    }
    return left;
}

} // namespace tarvel
