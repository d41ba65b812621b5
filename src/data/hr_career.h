#pragma once

#include "data/hr.h"
#include "data/hr_card.h"

namespace tarvel {

/// Agreements on material liability that an employee has signed.
namespace matot {
inline const Table table{lusam, "matot"};
inline const Field<QString> svmat{table, "svmat"}; // particulars of the liability
inline const Field<QString> ndog{table, "ndog"}; // number of the agreement
inline const Field<Date> datzak{table, "datzak"}; // concluded on
inline const Field<QString> rab{table, "rab"}; // the work performed
inline const Field<QString> svaz{table, "svaz"}; // what the work is connected with
inline const Field<QString> cen{table, "cen"}; // the valuables concerned
inline const DetailRow detail{table, {.events = {&datzak}}};
} // namespace matot

/// Awards and distinctions, each with the order that gave it.
namespace poosh {
inline const Table table{lusam, "poosh"};
inline const Field<int> n0{table, "n0"}; // id of the award among all employees', from ln1
inline const Field<QString> svpoosh{table, "svpoosh"}; // motive
inline const Field<QString> vidpoosh{table, "vidpoosh"}; // kind of award
inline const Field<Date> datpoo{table, "datpoo"}; // date of the order
inline const Field<QString> ndoc{table, "ndoc"}; // number of the order
inline const Field<QString> osnov{table, "osnov"}; // basis
inline const Field<Money> summ{table, "summ"}; // amount
inline const AtLeastZero amount{summ};
inline const DetailRow detail{table, {.events = {&datpoo}, .checked = false}};
} // namespace poosh

/// Award ids.
inline const Counter ln1{lusam, "ln1", [] { return HeldNumbers(poosh::n0, from(poosh::table)); }};

/// Disciplinary penalties, each with its order and the act that records the offence.
namespace vsiska {
inline const Table table{lusam, "vsiska"};
inline const Field<QString> svvsi{table, "svvsi"}; // particulars; the order's title follows it
inline const Field<QString> vidvsi{table, "vidvsi"}; // kind of penalty
inline const Field<Date> datvsi{table, "datvsi"}; // date of the order
inline const Field<QString> ndoc{table, "ndoc"}; // number of the order
inline const Field<QString> osnov{table, "osnov"}; // basis
inline const Field<QString> prich{table, "prich"}; // reason
inline const Field<Date> dat{table, "dat"}; // date of the offence
inline const Field<QString> nomakt{table, "nomakt"}; // number of the act
inline const Field<Date> datakt{table, "datakt"}; // date of the act
inline const DetailRow detail{table, {.events = {&datvsi, &dat, &datakt}, .checked = false}};
} // namespace vsiska

namespace named {
std::vector<Values> liabilities();
std::vector<Values> liableWorks();
std::vector<Values> liableConnections();
std::vector<Values> valuables();
std::vector<Values> awardKinds();
std::vector<Values> awardGrounds();
std::vector<Values> penaltyParticulars();
std::vector<Values> penaltyReasons();
std::vector<Values> penaltyKinds();
std::vector<Values> penaltyGrounds();
} // namespace named

// The directories that the three lists pick from.
inline const NamedList spmat1{"spmat1", named::liabilities}; // particulars of material liability
inline const NamedList spmat2{"spmat2", named::liableWorks}; // works performed under it
inline const NamedList spmat3{"spmat3", named::liableConnections}; // what such work is connected with
inline const NamedList spmat4{"spmat4", named::valuables}; // valuables entrusted
inline const NamedList vidpoo{"vidpoo", named::awardKinds}; // kinds of award
inline const NamedList osnpoo{"osnpoo", named::awardGrounds}; // grounds of an award
inline const NamedList spvsi1{"spvsi1", named::penaltyParticulars}; // particulars of a penalty
inline const NamedList spvsi2{"spvsi2", named::penaltyReasons}; // reasons for one
inline const NamedList spvsi3{"spvsi3", named::penaltyKinds}; // kinds of penalty
inline const NamedList spvsi4{"spvsi4", named::penaltyGrounds}; // grounds of one

} // namespace tarvel
