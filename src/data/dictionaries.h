#pragma once

#include "core/declension.h"
#include "data/lusam.h"
#include "store/row.h"

namespace tarvel {

class Store;

/// The five fields that hold the case forms of one name or position, in the order of CaseForms.
struct CaseFields {
    Values filledWith(const CaseForms& forms) const;
    /// The same for only those fields that are still empty in the row.
    Values gapsFilledWith(const CaseForms& forms, const Row& row) const;

    std::array<const Field<QString>*, 5> fields;
};

/// A dictionary's word with its case forms: `name`, and `name1` to `name5`.
struct DictionaryWord {
    DictionaryWord(const Table& table, const char* name);

    const Field<QString> nominative;
    std::deque<Field<QString>> forms;
};

/// Positions with their case forms.
namespace adolnames {
std::vector<Values> firstRows();
inline const Table table{lusam, "adolnames", firstRows};
inline const DictionaryWord nam{table, "nam"};
} // namespace adolnames

/// First names and patronymics with their case forms.
namespace amenfirstnames {
std::vector<Values> firstRows();
inline const Table table{lusam, "amenfirstnames", firstRows};
inline const DictionaryWord name{table, "name"}; // first name
inline const DictionaryWord sname{table, "sname"}; // a son's patronymic
inline const DictionaryWord bname{table, "bname"}; // a daughter's patronymic
} // namespace amenfirstnames

// A word that its dictionary lacks stays in the nominative.

CaseForms declinedPosition(const Store& db, const QString& position);
/// Surname first. With an unknown gender the patronymic is looked up among the sons'.
CaseForms declinedName(const Store& db, const FullName& name, Gender gender);

} // namespace tarvel
