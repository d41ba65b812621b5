#pragma once

#include "store/table.h"

#include <memory>

namespace tarvel {

/// A copy of one row, as it was when it was read. Its values are shared by its copies, since a grid takes a copy for
/// each cell that it paints.
class Row {
public:
    /// No row: every field is blank and the row tests false.
    Row() = default;
    Row(const Table& table, RowId id, std::vector<Value> values);

    explicit operator bool() const { return m_id != 0; }
    RowId id() const { return m_id; }

    template <class T>
    T operator[](const Field<T>& field) const
    {
        return fromValue<T>(value(field));
    }
    Value value(const AnyField& field) const;
    /// The field as screens show it, without surrounding blanks.
    QString text(const AnyField& field) const;

    /// These fields, to be written into another row of the table.
    Values values(const std::vector<FieldRef>& fields) const;
    Values allValues() const;
    /// The row as it will stand once `written` is written into it.
    Row with(const Values& written) const;

    bool operator==(const Row& other) const;

private:
    const Table* m_table = nullptr;
    RowId m_id = 0;
    std::shared_ptr<const std::vector<Value>> m_values;
};

} // namespace tarvel
