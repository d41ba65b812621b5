/*
 * Builds the fields that registers and grids share: the access slots of a record and the numbered
 * columns of a layout. The layout constructors differ only in how they choose the numbers; each
 * then turns a number into a field name through one helper.
 */
#include "data/lusam.h"

#include <algorithm>

namespace tarvel {

Visibility::Visibility(const Table& table)
    : pop1(table, "pop1"), pop2(table, "pop2"), pop3(table, "pop3"), pop4(table, "pop4"), pop5(table, "pop5"),
      npop1(table, "npop1")
{}

std::vector<FieldRef> Visibility::chosenWith(std::vector<FieldRef> others) const
{
    others.insert(others.end(), {pop1, pop2, pop3, pop4, pop5});
    return others;
}

namespace {

QByteArray fieldName(int number)
{
    return "or" + QByteArray::number(number);
}

} // namespace

LayoutTable::LayoutTable(const char* name) : LayoutTable(name, mostColumns) {}

LayoutTable::LayoutTable(const char* name, int columnCount) : table(lusam, name, oneRow)
{
    for (int column = 1; column <= columnCount; ++column)
        columns.emplace_back(table, fieldName(column).constData());
}

LayoutTable::LayoutTable(const char* name, std::initializer_list<int> fieldNumbers) : table(lusam, name, oneRow)
{
    for (const int number : fieldNumbers)
        columns.emplace_back(table, fieldName(number).constData());
    // Numbers {1, 4} put or2 and or3 into spare, so the table has or1 to or4 without gaps. The
    // list must not be empty, as max needs an element.
    for (int number = 1; number <= std::ranges::max(fieldNumbers); ++number)
        if (std::ranges::find(fieldNumbers, number) == fieldNumbers.end())
            spare.emplace_back(table, fieldName(number).constData());
}

} // namespace tarvel
