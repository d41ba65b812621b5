#pragma once

#include "data/lusam.h"
#include "store/row.h"

namespace tarvel {

/// A directory of names that the employee card picks from. Some carry a code beside the name, which the user types
/// and the personal cards look up by the name.
struct NamedList {
    NamedList(const char* name, Table::FirstRows firstRows = nullptr) : table(lusam, name, firstRows) {}

    const Table table;
    const Field<QString> nn{table, "nn"}; // code, where the list has one
    const Field<QString> nam{table, "nam"}; // name
    const SortKey namKey{nam};
};

/// First rows of a list: the names, coded from 1 in their order.
std::vector<Values> namesOf(const NamedList& list, std::initializer_list<const char*> names);

namespace named {
std::vector<Values> citizenships();
std::vector<Values> maritalStatuses();
std::vector<Values> countries();
std::vector<Values> educationTypes();
std::vector<Values> academicDegrees();
std::vector<Values> reserveCategories();
std::vector<Values> compositions();
std::vector<Values> fitnessCategories();
std::vector<Values> workplaceTypes();
std::vector<Values> dismissalGrounds();
std::vector<Values> transferKinds();
} // namespace named

inline const NamedList mro{"mro"}; // birthplaces
inline const NamedList gra{"gra", named::citizenships}; // citizenships
inline const NamedList spa{"spa"}; // nationalities
inline const NamedList semp{"semp", named::maritalStatuses}; // marital statuses
inline const NamedList ovl{"ovl", named::dismissalGrounds}; // grounds of dismissal
inline const NamedList vor{"vor"}; // bodies that issue passports
inline const NamedList spstrana{"spstrana", named::countries}; // countries
inline const NamedList spregion{"spregion"}; // regions
inline const NamedList gor{"gor"}; // cities and settlements
inline const NamedList ul{"ul"}; // streets
inline const NamedList tipob{"tipob", named::educationTypes}; // kinds of education
inline const NamedList namz{"namz"}; // educational institutions
inline const NamedList namd{"namd"}; // names of education documents
inline const NamedList spez{"spez"}; // specialities
inline const NamedList kva{"kva"}; // qualifications
inline const NamedList nv{"nv"}; // kinds of post-graduate education
inline const NamedList ndv{"ndv"}; // their documents
inline const NamedList nvor{"nvor"}; // bodies that issue them
inline const NamedList sdi{"sdi"}; // directions and specialities by diploma
inline const NamedList uchst{"uchst", named::academicDegrees}; // academic degrees
inline const NamedList vusl{"vusl"}; // military specialities: their number and name
inline const NamedList zva{"zva"}; // military ranks
inline const NamedList kz{"kz", named::reserveCategories}; // categories of the reserve
inline const NamedList sost{"sost", named::compositions}; // compositions of the reserve
inline const NamedList gd{"gd", named::fitnessCategories}; // categories of fitness
inline const NamedList kom{"kom"}; // military commissariats
inline const NamedList tipm{"tipm", named::workplaceTypes}; // types of workplace
inline const NamedList prv{"prv", named::transferKinds}; // kinds of transfer

/// The caption of the main allowance, one for every employee.
namespace namnad {
std::vector<Values> firstRows();
inline const Table table{lusam, "namnad", firstRows};
inline const Field<QString> nam1{table, "nam1"}; // caption
} // namespace namnad

/// The photo source last chosen on an employee's card, the same for every workstation.
namespace kff {
inline const Table table{lusam, "kff"};
inline const Field<bool> kf{table, "kf"}; // the camera
} // namespace kff

/// Work regimes, with their yearly vacation days.
namespace dop2 {
inline const Table table{lusam, "dop2"};
inline const Field<QString> nam{table, "nam"}; // regime
inline const Field<int> dney{table, "dney"}; // vacation days a year
inline const AtLeastZero days{dney};
} // namespace dop2

/// The office files of an employee's job description.
namespace dolinstr {
inline const Table table{lusam, "dolinstr"};
inline const Field<int> nn{table, "nn"}; // the employee
inline const FileName foto1{table, "foto1",
                            "doks"}; // a stored file in `doks` if it begins with "DOK", else a full path
inline const Field<QString> nam{table, "nam"}; // description
inline const Index byEmployee{nn};
} // namespace dolinstr

/// Further documents of an employee, as office files.
namespace dopdok {
inline const Table table{lusam, "dopdok"};
inline const Field<int> nn{table, "nn"}; // the employee
inline const FileName foto1{table, "foto1",
                            "doks"}; // a stored file in `doks` if it begins with "DOK", else a full path
inline const Field<QString> nam{table, "nam"}; // description
inline const Index byEmployee{nn};
} // namespace dopdok

/// Whether the notice that a personal card is being made is no longer shown.
namespace znap1 {
inline const Table table{lusam, "znap1", oneRow};
inline const Field<bool> nn{table, "nn"}; // not shown again
} // namespace znap1

} // namespace tarvel
