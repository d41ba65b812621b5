#pragma once

#include "data/hr.h"

// The employee's family, personal documents, languages, professions and further information, each a table of
// personnel-file rows, with the directories that fill them.

namespace tarvel {

/// The employee's relatives, one a row.
namespace semja {
inline const Table table{lusam, "semja"};
inline const Field<QString> who{table, "who"}; // degree of kinship
inline const Field<QString> fam{table, "fam"}; // surname
inline const Field<QString> nam1{table, "nam1"}; // first name
inline const Field<QString> nam2{table, "nam2"}; // patronymic
inline const Field<Date> drosh{table, "drosh"}; // date of birth
inline const Field<QString> grosh{table, "grosh"}; // place of birth
inline const Field<QString> mrab{table, "mrab"}; // place of work
inline const Field<QString> dol{table, "dol"}; // position held
inline const DetailRow detail{table, {.others = {&drosh}}};
} // namespace semja

/// Degrees of kinship.
namespace rodd {
std::vector<Values> firstRows();
inline const Table table{lusam, "rodd", firstRows};
inline const Field<QString> nam{table, "nam"}; // degree of kinship
} // namespace rodd

/// The pages of one personal document of the employees: a stored file in `fotdok` a page. The four documents keep
/// their pages in tables of the same shape.
struct PersonalPages {
    explicit PersonalPages(const char* name) : table(lusam, name) {}

    const Table table;
    const DetailRow detail{table};
    const Field<QString> nam{table, "nam"}; // name of the page
    const Field<int> dopn{table, "dopn"}; // file number among the employee's pages: the highest + 1
    const FileName pdf{table, "pdf", "fotdok", FileName::Naming::WithinOwner}; // empty until it is written
    const FileName foto{table, "foto", "fotdok", FileName::Naming::WithinOwner}; // older, shown in 2.8 as settings ask
};

inline const PersonalPages fpas{"fpas"}; // civil passport
inline const PersonalPages fzpas{"fzpas"}; // foreign passport
inline const PersonalPages fvoen{"fvoen"}; // military ID
inline const PersonalPages ftru{"ftru"}; // work-record book

/// The languages that the employee knows.
namespace jazik {
inline const Table table{lusam, "jazik"};
inline const DetailRow detail{table};
inline const Field<QString> njaz{table, "njaz"}; // code of the language in the national classifier
inline const Field<QString> jazz{table, "jazz"}; // the language
inline const Field<QString> uroven{table, "uroven"}; // level of proficiency
} // namespace jazik

/// Languages, with their codes.
namespace spja1 {
std::vector<Values> firstRows();
inline const Table table{lusam, "spja1", firstRows};
inline const Field<QString> nn{table, "nn"}; // code in the national classifier
inline const Field<QString> nam{table, "nam"}; // language
} // namespace spja1

/// Levels of proficiency in a language.
namespace spja2 {
std::vector<Values> firstRows();
inline const Table table{lusam, "spja2", firstRows};
inline const Field<QString> nn{table, "nn"}; // code
inline const Field<QString> nam{table, "nam"}; // level
} // namespace spja2

/// The employee's professions, one of them the main one.
namespace profes {
inline const Table table{lusam, "profes"};
inline const DetailRow detail{table};
inline const Field<QString> nprof{table, "nprof"}; // code of the profession in the national classifier
inline const Field<QString> prof{table, "prof"}; // the profession
inline const Field<QString> klprof{table, "klprof"}; // its class: workers or employees
inline const Field<bool> kl{table, "kl"}; // the employee's main profession
} // namespace profes

/// Professions, with their codes and classes.
namespace professions {
std::vector<Values> firstRows();
inline const Table table{lusam, "prof", firstRows};
inline const Field<QString> nn{table, "nn"}; // code in the national classifier
inline const Field<QString> nam{table, "nam"}; // profession
inline const Field<QString> klprof{table, "klprof"}; // workers or employees
} // namespace professions

/// Further information about the employee, each item with a file at most, in the table `dopsv`: `sotr::dopsv`, the
/// employee's photo, keeps that name for the namespace.
namespace further {
inline const Table table{lusam, "dopsv"};
inline const DetailRow detail{table};
inline const Field<QString> sved{table, "sved"}; // the item's text
inline const FileName file{table, "file", "dopsved"}; // a stored name, or a full path to a file elsewhere
inline const Field<int> dopn{table, "dopn"}; // file number, unique among all employees', from lnn134
} // namespace further

/// File numbers of further information.
inline const Counter lnn134{
    lusam, "lnn134",
    [] { return HeldNumbers(further::dopn, from(further::table)).orStored("dopsved", R"(file\d+a(\d+)\..*)"); }};

} // namespace tarvel
