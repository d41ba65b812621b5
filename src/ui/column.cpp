/*
 * Builds the declarations that describe a grid's columns and checks them against the table they
 * are shown for. A constructor sets the source of the text and a starting width; the chained
 * setters then each change the temporary column and move it into the result, so a declaration
 * reads as one expression. Most setters replace what was set before, so the order of calls can
 * matter. The two checks at the end throw `std::logic_error` for a declaration that does not fit
 * its table.
 */
#include "ui/column.h"

#include <stdexcept>

namespace tarvel {

namespace {

// The starting width, which `wide` replaces. Kinds not listed, text among them, get 18.
int usualLetters(Kind kind)
{
    switch (kind) {
    case Kind::Logical: return 4;
    case Kind::Number: return 6;
    case Kind::Real: return 8;
    case Kind::Day: return 10;
    case Kind::Amount: return 14;
    default: return 18;
    }
}

} // namespace

// Keeps the address of the field, not a copy, so the field must outlive the column. In the
// initialisers `field.kind()` means the parameter, not the pointer member.
Column::Column(const AnyField& field, QString header)
    : field(&field), header(std::move(header)), letters(usualLetters(field.kind()))
{}

// Leaves `field` null, by which `textOf` and `kind` know a computed column.
Column::Column(Text text, QString header)
    : computed(std::move(text)), header(std::move(header)), letters(usualLetters(Kind::Text)), isLocked(true)
{}

Column Column::wide(int letters) &&
{
    this->letters = letters;
    return std::move(*this);
}

// Sets the flag outright: `locked(false)` after `asButton` or `inert` takes off their lock too.
Column Column::locked(bool locked) &&
{
    isLocked = locked;
    return std::move(*this);
}

Column Column::multiline() &&
{
    isMultiline = true;
    return std::move(*this);
}

Column Column::readable() &&
{
    isReadable = true;
    return std::move(*this);
}

Column Column::withoutMenu() &&
{
    hasMenu = false;
    return std::move(*this);
}

Column Column::pickedBy(Pick pick, Gesture gesture) &&
{
    this->pick = std::move(pick);
    this->gesture = gesture;
    return std::move(*this);
}

Column Column::tinted(const QColor& colour) &&
{
    tint = colour;
    return std::move(*this);
}

Column Column::asButton(Pick action) &&
{
    press = std::move(action);
    isLocked = true;
    return std::move(*this);
}

// Wrapped to fit the one `check` slot that both overloads share, so a later `checkedBy` replaces
// an earlier one.
Column Column::checkedBy(std::function<void(const Value&)> test) &&
{
    check = [test = std::move(test)](const Row&, const Value& typed) { test(typed); };
    return std::move(*this);
}

Column Column::checkedBy(std::function<void(const Row& row, const Value& typed)> test) &&
{
    check = std::move(test);
    return std::move(*this);
}

// Adds to the list, so several calls all count, unlike `checkedBy`.
Column Column::followedBy(Totals follow) &&
{
    totals.push_back(std::move(follow));
    return std::move(*this);
}

Column Column::totalling(ShownTotal total) &&
{
    shownTotals.push_back(std::move(total));
    return std::move(*this);
}

Column Column::writingBeyond(FollowOn write) &&
{
    beyond = std::move(write);
    return std::move(*this);
}

Column Column::onChange(Pick hook) &&
{
    afterChange = std::move(hook);
    return std::move(*this);
}

Column Column::onDone(Pick hook) &&
{
    afterDone = std::move(hook);
    return std::move(*this);
}

Column Column::sortedBy(Order order) &&
{
    this->order = std::move(order);
    return std::move(*this);
}

Column Column::inert(bool inert) &&
{
    isInert = inert;
    // Only ever adds a lock: `inert(false)` leaves a column locked earlier as it was.
    isLocked |= inert;
    return std::move(*this);
}

Column Column::hidden(bool hidden) &&
{
    isHidden = hidden;
    return std::move(*this);
}

Column Column::at(int position) &&
{
    this->position = position;
    return std::move(*this);
}

QString Column::textOf(const Row& row) const
{
    return field ? row.text(*field) : computed(row);
}

// Compares addresses, so another `Table` object with the same name is refused too.
void requireOwnField(const Table& table, const AnyField& field)
{
    if (&field.table() != &table)
        throw std::logic_error(
            (field.qualifiedName().text + " is shown or filled on a screen of " + table.name()).toStdString());
}

void requireOwnColumns(const Table& table, const Columns& columns)
{
    for (const Column& column : columns) {
        if (column.field)
            requireOwnField(table, *column.field);
        // The grid wraps a header itself, and a refusal names the column by it, which a break would split.
        if (column.header.contains(u'\n'))
            throw std::logic_error(("the header of " + column.header + " has a line break").toStdString());
    }
}

} // namespace tarvel
