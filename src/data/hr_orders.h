#pragma once

#include "data/lusam.h"

namespace tarvel {

/// The HR orders journal: a row is appended for each registered order, and never changed.
namespace prikj {
inline const Table table{lusam, "prikj"};
inline const Field<int> nn{table, "nn"}; // id, from priklnn
inline const Field<QString> nfill{table, "nfill"}; // branch number as text
inline const Field<QString> fill{table, "fill"}; // branch name
inline const Field<QString> nom{table, "nom"}; // order number as the users see it
inline const Field<Date> datt{table, "datt"}; // order date
inline const Field<QString> namprik{table, "namprik"}; // order title
inline const Field<QString> nakogo{table, "nakogo"}; // whom it concerns
inline const Index byBranch{nfill};
} // namespace prikj

/// Labour contracts, a row for each registered one.
namespace trudog {
inline const Table table{lusam, "trudog"};
inline const Field<int> nn{table, "nn"}; // id, from trulnn
inline const Field<QString> nfill{table, "nfill"}; // branch number as text
inline const Field<QString> fill{table, "fill"}; // branch name
inline const Field<QString> nom{table, "nom"}; // contract number
inline const Field<Date> datt{table, "datt"}; // contract date
inline const Field<QString> namprik{table, "namprik"}; // "Трудовой договор"
inline const Field<QString> nakogo{table, "nakogo"}; // the employee's full name, at most 240 letters
inline const Field<QString> dol{table, "dol"}; // the employee's position
inline const Field<Date> datdog{table, "datdog"}; // end of the contract's term
inline const Field<QString> prim{table, "prim"}; // note: the term, and the dismissal once there is one
inline const Index byBranch{nfill};
} // namespace trudog

/// The ids of the next rows of prikj and trudog. Unlike most counters, they hold the next id itself.
namespace priklnn {
inline const Counter counter{lusam, "priklnn", [] { return HeldNumbers(prikj::nn, from(prikj::table)); },
                             Counts::NextToIssue};
inline const Table& table = counter.table;
inline const Field<int>& pn = counter.pn; // the id that the next order gets
inline const Field<int>& pn1 = counter.pn1; // 1 once an id has been taken
} // namespace priklnn
namespace trulnn {
inline const Counter counter{lusam, "trulnn", [] { return HeldNumbers(trudog::nn, from(trudog::table)); },
                             Counts::NextToIssue};
inline const Table& table = counter.table;
inline const Field<int>& pn = counter.pn;
inline const Field<int>& pn1 = counter.pn1;
} // namespace trulnn

} // namespace tarvel
