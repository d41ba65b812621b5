#pragma once

#include "store/counter.h"
#include "store/query.h"

#include <deque>

namespace tarvel {

/// The container. A table joins it by being declared in a header that schema.cpp includes.
inline const Schema lusam;

/// `lusam`, with the tables of every register linked in.
const Schema& wholeSchema();

/// Who may see a register's record when the viewer is restricted to own records.
struct Visibility {
    explicit Visibility(const Table& table);

    const Field<QString> pop1; // the creator's name
    const Field<QString> pop2; // further users or groups
    const Field<QString> pop3;
    const Field<QString> pop4;
    const Field<QString> pop5;
    const Field<QString> npop1; // the creator's user key
    const KeptTrimmed trimmed{pop1, pop2, pop3, pop4, pop5}; // so that the user's sight compares them plainly
    const SlotSet sets{pop1, pop2, pop3, pop4, pop5}; // so that the journals' indexes hold a number for them

    /// `others` and the fields that a restricted user's sight reads: what a journal's rows are chosen by.
    std::vector<FieldRef> chosenWith(std::vector<FieldRef> others = {}) const;
};

/// Where a grid's column positions, or widths, are remembered. The first row serves everybody without a row.
struct LayoutTable {
    static constexpr int mostColumns = 28;

    explicit LayoutTable(const char* name);
    /// For a table whose fields do not follow the grid's order: `or` and the number of each column's field.
    LayoutTable(const char* name, std::initializer_list<int> fieldNumbers);
    /// For a grid of more columns than most have.
    LayoutTable(const char* name, int columnCount);

    const Table table;
    const Field<int> key{table, "key"}; // the owner's user number, where the layout is kept per user
    std::deque<Field<int>> columns; // or1 … or28, in the grid's design order
    std::deque<Field<int>> spare; // numbers that no column has, up to the highest that one has
};

} // namespace tarvel
