#pragma once

#include "store/table.h"
#include "store/unasked.h"

#include <memory>
#include <optional>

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

    /// As its kind reads it; a write worked out unasked from a value that cannot be read so writes nothing to the row.
    template <class T>
    T operator[](const Field<T>& field) const
    {
        const Value stored = value(field);
        WritingUnasked::noteRead(field.table(), m_id, field.kind(), stored);
        return fromValue<T>(stored);
    }
    Value value(const AnyField& field) const;
    /// The field as screens show it, without surrounding blanks.
    QString text(const AnyField& field) const;

    /// The amount as `written` writes a figure, or as the screens show it where it reads as no figure
    /// (`writtenAmount`).
    QString written(const Field<Money>& field, const std::function<QString(Money)>& written) const;
    /// The same of a fraction, a percentage or a coefficient (`writtenReal`).
    QString written(const Field<double>& field, const std::function<QString(double)>& written) const;

    /// Whether each of the fields reads as it is stored (`readsAsStored`). What is worked out from a field that does
    /// not is never written over the row: it would be worked out from what was read in the field's place.
    bool readsAsStored(const std::vector<FieldRef>& fields) const;

    /// These fields, to be written into another row of the table.
    Values values(const std::vector<FieldRef>& fields) const;
    Values allValues() const;
    /// Fields of this row, each to be written into the field of another table paired with it, as they are stored: a
    /// copy carries on what another program wrote, never the figure that is read in its place.
    Values copiedInto(const std::vector<std::pair<FieldRef, FieldRef>>& intoFrom) const;
    /// The row as it will stand once `written` is written into it.
    Row with(const Values& written) const;
    /// Those of `values` that the row does not hold as they are: what writing them would change.
    Values changedBy(const Values& values) const;

    bool operator==(const Row& other) const;

private:
    const Table* m_table = nullptr;
    RowId m_id = 0;
    std::shared_ptr<const std::vector<Value>> m_values;
};

/// Whether what is worked out from the fields `inputs` of `row` may be written over it unasked, as an opening or a
/// day's recalculation writes it: each input reads as stored and each value worked out fits a box (`fitsABox`).
/// Otherwise the row is left as it stands, shown as it is stored, and counts for nothing.
bool mayWriteWorkedOut(const Row& row, const std::vector<FieldRef>& inputs, const Values& workedOut);

/// The total of `amount` over `rows` where it may be written unasked, as an owner keeps the total of its rows: each
/// amount reads as stored, and the total is exact, not a bound, and fits a box. Nothing otherwise, and what holds the
/// total is left as it stands.
std::optional<Money> workedOutTotal(const std::vector<Row>& rows, const Field<Money>& amount);

/// The same of `amounts` of one row, as a record keeps the total of its own parts.
std::optional<Money> workedOutTotal(const Row& row, const std::vector<FieldRef>& amounts);

/// `total` where it may be written: exact, not a bound, and fitting a box.
std::optional<Money> writableTotal(const Sum& total);

/// Why a total that `read`, as the parts read, sums to is not written: too large, or else one of the parts does not
/// read as stored. Ends with a full stop.
QString whyNoTotal(const Sum& read);

} // namespace tarvel
