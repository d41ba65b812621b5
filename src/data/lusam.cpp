#include "data/lusam.h"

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

LayoutTable::LayoutTable(const char* name) : table(lusam, name, oneRow)
{
    for (int column = 1; column <= mostColumns; ++column)
        columns.emplace_back(table, ("or" + QByteArray::number(column)).constData());
}

} // namespace tarvel
