/*
 * Holds a row's values as an immutable shared snapshot and works out what may be written from
 * them. Reads go through `value`, which ties each field to the row's table and finds it by
 * position; changes never touch the snapshot but yield a new row or a list of assignments. The
 * free functions build on those reads: they add up amounts or test worked-out values, and give up
 * as soon as an input does not read as stored.
 */
#include "store/row.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace tarvel {

Row::Row(const Table& table, RowId id, std::vector<Value> values)
    : m_table(&table), m_id(id), m_values(std::make_shared<const std::vector<Value>>(std::move(values)))
{}

Value Row::value(const AnyField& field) const
{
    if (!m_table)
        return blankValue(field.kind());
    // Tables are compared by address, so the row and the field must refer to the same Table
    // object, which has to outlive the row.
    if (m_table != &field.table())
        throw std::logic_error(field.qualifiedName().text.toStdString() + " read from a row of another table");
    return (*m_values)[field.position()];
}

QString Row::text(const AnyField& field) const
{
    return shownText(field.kind(), value(field)).trimmed();
}

QString Row::written(const Field<Money>& field, const std::function<QString(Money)>& written) const
{
    return writtenAmount(value(field), written);
}

QString Row::written(const Field<double>& field, const std::function<QString(double)>& written) const
{
    return writtenReal(value(field), written);
}

bool Row::readsAsStored(const std::vector<FieldRef>& fields) const
{
    // The qualified name is needed: inside the class the bare one would find this member, not the
    // free function.
    return std::ranges::all_of(
        fields, [this](const AnyField& field) { return tarvel::readsAsStored(field.kind(), value(field)); });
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
    // Testing the pointer first lets a row without values yield an empty list.
    for (size_t position = 0; m_values && position < m_values->size(); ++position)
        values.emplace_back(m_table->fields()[position], (*m_values)[position]);
    return values;
}

Values Row::copiedInto(const std::vector<std::pair<FieldRef, FieldRef>>& intoFrom) const
{
    Values values;
    for (const auto& [into, from] : intoFrom) {
        if (into.get().kind() != from.get().kind())
            throw std::logic_error(from.get().qualifiedName().text.toStdString() + " copied into "
                                   + into.get().qualifiedName().text.toStdString() + " of another kind");
        values.emplace_back(&into.get(), value(from));
    }
    return values;
}

Row Row::with(const Values& written) const
{
    // No row stays no row: the assignments are dropped before their tables are even compared.
    if (!m_values)
        return *this;
    // Copied because other rows may share the vector. Where a field is assigned twice, the later
    // value stands.
    std::vector<Value> values = *m_values;
    for (const Assignment& to : written) {
        if (m_table != &to.field->table())
            throw std::logic_error(to.field->qualifiedName().text.toStdString()
                                   + " written into a row of another table");
        values[to.field->position()] = to.value;
    }
    return Row(*m_table, m_id, std::move(values));
}

Values Row::changedBy(const Values& values) const
{
    Values changed;
    std::ranges::copy_if(values, std::back_inserter(changed),
                         [this](const Assignment& to) { return value(*to.field) != to.value; });
    return changed;
}

bool Row::operator==(const Row& other) const
{
    if (m_table != other.m_table || m_id != other.m_id)
        return false;
    // Copies of one row share their vector, so they compare equal without a look at the values.
    if (m_values == other.m_values)
        return true;
    // Two null pointers were equal above, so exactly one is null here and the other can be
    // dereferenced.
    if (!m_values || !other.m_values) // no row holds no values
        return (m_values ? *m_values : *other.m_values).empty();
    return *m_values == *other.m_values;
}

bool mayWriteWorkedOut(const Row& row, const std::vector<FieldRef>& inputs, const Values& workedOut)
{
    return row.readsAsStored(inputs)
           && std::ranges::all_of(workedOut, [](const Assignment& to) { return fitsABox(to.field->kind(), to.value); });
}

std::optional<Money> workedOutTotal(const std::vector<Row>& rows, const Field<Money>& amount)
{
    Sum total;
    for (const Row& row : rows) {
        if (!row.readsAsStored({amount}))
            return std::nullopt;
        total += row[amount];
    }
    return writableTotal(total);
}

std::optional<Money> workedOutTotal(const Row& row, const std::vector<FieldRef>& amounts)
{
    Sum total;
    for (const AnyField& amount : amounts) {
        // Tested before adding, so that one unreadable part refuses the whole total.
        if (!row.readsAsStored({amount}))
            return std::nullopt;
        // Converted directly, as the field's type is not known here; unlike `row[amount]`, this
        // does not call `WritingUnasked::noteRead`.
        total += fromValue<Money>(row.value(amount));
    }
    return writableTotal(total);
}

std::optional<Money> writableTotal(const Sum& total)
{
    if (!total.isExact() || !fitsABox(Kind::Amount, toValue(total.amount())))
        return std::nullopt;
    return total.amount();
}

QString whyNoTotal(const Sum& read)
{
    // A total that is writable also falls through to the last message, so ask only once a total
    // has been refused.
    if (read.isDetermined() && !writableTotal(read))
        return "итог " + read.text() + " — " + pastTheRange(read.amount() < Money()) + u'.';
    return "сумма одного из пунктов записана так, что её нельзя прочитать.";
}

} // namespace tarvel
