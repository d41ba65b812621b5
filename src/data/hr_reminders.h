#pragma once

#include "data/hr_card.h"
#include "data/hr_details.h"

namespace tarvel {

/// The reminders about dates kept on the employee's own row: a switch and its lead days for each.
namespace nap {
inline const Table table{lusam, "nap", oneRow};
inline const Field<bool> kl{table, "kl"}; // birthdays
inline const Field<int> kol{table, "kol"};
inline const Field<bool> kl1{table, "kl1"}; // end of the registration
inline const Field<int> kol1{table, "kol1"};
inline const Field<bool> kl2{table, "kl2"}; // end of the work permit
inline const Field<int> kol2{table, "kol2"};
inline const Field<bool> kl3{table, "kl3"}; // end of the driving licence
inline const Field<int> kol3{table, "kol3"};
inline const Field<bool> kl4{table, "kl4"}; // end of the labour contract's term
inline const Field<int> kol4{table, "kol4"};
inline const Field<bool> kl5{table, "kl5"}; // replacement of the passport
inline const Field<int> kol5{table, "kol5"};
inline const AtLeastZero leadDays{kol, kol1, kol2, kol3, kol4, kol5};
} // namespace nap

/// Events in an employee's working life that somebody must act upon by a date.
namespace sobit {
inline const Table table{lusam, "sobit"};
inline const Field<QString> sob{table, "sob"}; // the event
inline const Field<Date> dat{table, "dat"}; // its date
inline const Field<bool> zak{table, "zak"}; // dealt with
// A reminder's due date, not an event of the employment: one after the dismissal must not keep it from being made.
inline const DetailRow detail{table, {.apart = {&dat}}};
} // namespace sobit

/// The employee's medical book: when each examination it records falls due again.
namespace medk {
inline const Table table{lusam, "medk"};
inline const Field<Date> entero{table, "entero"}; // enterobiasis test
inline const Field<Date> nach{table, "nach"}; // therapist
inline const Field<Date> okonch{table, "okonch"}; // fluorography
inline const Field<Date> period1{table, "period1"}; // dermatologist
inline const Field<Date> period2{table, "period2"}; // helminth test
inline const Field<Date> sanbak{table, "sanbak"}; // bacteriological test
inline const Field<Date> lor{table, "lor"}; // otolaryngologist
inline const Field<Date> stomat{table, "stomat"}; // dentist
inline const Field<Date> stafil{table, "stafil"}; // staphylococcus test
inline const Field<Date> priv1{table, "priv1"}; // further examinations
inline const Field<Date> priv2{table, "priv2"};
inline const Field<Date> priv3{table, "priv3"};
inline const Field<Date> datt1{table, "datt1"}; // hygiene attestation
inline const Field<Date> datt2{table, "datt2"}; // the book's registration
inline const Field<Date> datt3{table, "datt3"}; // its issue
inline const Field<bool> zak{table, "zak"}; // closed
inline const DetailRow detail{table,
                              {.apart = {&entero, &nach, &okonch, &period1, &period2, &sanbak, &lor, &stomat, &stafil,
                                         &priv1, &priv2, &priv3, &datt1, &datt2, &datt3}}};
} // namespace medk

/// Medical examinations.
namespace medob {
inline const Table table{lusam, "medob"};
inline const Field<QString> medob{table, "medob"}; // the examination
inline const Field<Date> datob{table, "datob"}; // its date
inline const Field<QString> mestoob{table, "mestoob"}; // where it was held
inline const Field<QString> zakvra{table, "zakvra"}; // the doctors' conclusion
inline const Field<Date> srokdsp{table, "srokdsp"}; // the certificate is valid until
inline const Field<QString> sernom{table, "sernom"}; // its series and number
inline const Field<bool> ned{table, "ned"}; // closed
inline const FileName pdf{table, "pdf", "doks"}; // attached file, in doks
// An examination may come before the hire, as one for taking the job does; its certificate is valid from it.
inline const DetailRow detail{table, {.periods = {{.first = &datob, .last = &srokdsp, .term = true}}}};
} // namespace medob

/// Names of the files attached to medical examinations.
inline const Counter lnmed{lusam, "lnmed", [] { return HeldNumbers().orStored("doks", R"(medob(\d+)\..*)"); }};

/// Attestations.
namespace attest {
inline const Table table{lusam, "attest"};
inline const Field<QString> svatt{table, "svatt"}; // what was attested
inline const Field<Date> datat{table, "datat"}; // when
inline const Field<QString> reshkom{table, "reshkom"}; // the commission's decision
inline const Field<QString> ndoc{table, "ndoc"}; // number of the document that records it
inline const Field<Date> datdoc{table, "datdoc"}; // its date
inline const Field<QString> osnov{table, "osnov"}; // grounds
inline const Field<Date> srok{table, "srok"}; // valid until
inline const Field<bool> ned{table, "ned"}; // closed
// The attestation's validity is a term, which may outlast the employment; its document may be dated otherwise.
inline const DetailRow detail{
    table, {.periods = {{.first = &datat, .last = &srok, .term = true}}, .events = {&datat}, .apart = {&datdoc}}};
} // namespace attest

/// Safety briefings.
namespace intb {
inline const Table table{lusam, "intb"};
inline const Field<QString> svintb{table, "svintb"}; // the briefing; its wording tells introductory from primary
inline const Field<Date> datpro{table, "datpro"}; // held on
inline const Field<Date> datsle{table, "datsle"}; // the next one is due
inline const Field<bool> zak{table, "zak"}; // closed
inline const Field<QString> fio{table, "fio"}; // the employee's name, in the briefing journal's copy only
inline const DetailRow detail{table,
                              {.periods = {{.first = &datpro, .last = &datsle, .term = true}}, .events = {&datpro}}};
} // namespace intb

/// Vacations. The main part is `koldn` days from `nach`, the additional part the `dopot` days after it.
namespace otpusk1 {
inline const Table table{lusam, "otpusk1"};
inline const Field<int> n0{table, "n0"}; // id of the row, from ln3
inline const Field<QString> vidot{table, "vidot"}; // kind of the main part
inline const Field<bool> neop{table, "neop"}; // the main part is unpaid
inline const Field<Date> nach{table, "nach"}; // first day
inline const Field<int> koldn{table, "koldn"}; // days of the main part
inline const Field<int> dopot{table, "dopot"}; // days of the additional part
inline const Field<int> vsego{table, "vsego"}; // all days
// The day counts are taken as typed, as the vacation screen takes every value; a count below zero lasts no day.
inline const Field<Date> okonch{table, "okonch"}; // last day, public holidays included
inline const Field<Date> pmm1{table, "pmm1"}; // last day of the main part
inline const Field<Date> pmm2{table, "pmm2"}; // first day of the additional part
inline const Field<QString> dop3{table, "dop3"}; // kind of the additional part
inline const Field<bool> neop1{table, "neop1"}; // the additional part is unpaid
inline const Field<Date> period1{table, "period1"}; // the working year it is granted for: first day
inline const Field<Date> period2{table, "period2"}; // last day
inline const Field<QString> plus{table, "plus"}; // number of the leave order
inline const Field<Date> dapri{table, "dapri"}; // its date
inline const Field<QString> osnov{table, "osnov"}; // basis of the leave
inline const Field<QString> dop2{table, "dop2"}; // basis of the additional leave
inline const Field<QString> godop{table, "godop"}; // yearly additional leave
inline const Field<QString> dop1{table, "dop1"}; // travel days
inline const Field<bool> ned{table, "ned"}; // closed
inline const DetailRow detail{table,
                              {.periods = {{&nach, &okonch}, {&period1, &period2}},
                               .events = {&nach},
                               .apart = {&pmm1, &pmm2, &dapri},
                               .checked = false}};
} // namespace otpusk1

/// Ids of vacation rows.
inline const Counter ln3{lusam, "ln3", [] { return HeldNumbers(otpusk1::n0, from(otpusk1::table)); }};

// The directories behind the picked columns of the lists above.
inline const NamedList spattest1{"spattest1"}; // what is attested
inline const NamedList spattest2{"spattest2"}; // decisions of the commission
inline const NamedList spattest3{"spattest3"}; // grounds of an attestation
inline const NamedList sppovkv1{"sppovkv1"}; // courses of qualification upgrade
inline const NamedList sppovkv2{"sppovkv2"}; // their kinds
inline const NamedList sppovkv3{"sppovkv3"}; // institutions
inline const NamedList sppovkv4{"sppovkv4"}; // documents issued
inline const NamedList sppovkv5{"sppovkv5"}; // grounds
inline const NamedList spperep1{"spperep1"}; // retraining courses
inline const NamedList spperep2{"spperep2"}; // their kinds
inline const NamedList spperep3{"spperep3"}; // institutions
inline const NamedList spperep4{"spperep4"}; // documents issued
inline const NamedList spperep5{"spperep5"}; // grounds
inline const NamedList spmedob1{"spmedob1"}; // medical examinations
inline const NamedList spmedob2{"spmedob2"}; // where they are held
inline const NamedList spmedob3{"spmedob3"}; // the doctors' conclusions
namespace named {
std::vector<Values> briefings();
}
/// Safety briefings. The briefing journal tells introductory ones from primary ones by their wording.
inline const NamedList sptb{"sptb", named::briefings};

/// An organisation's registry of safety instructions: `instrtb` of those on labour protection, `instrpg` of those
/// on fire safety. A row is appended when an employee's instruction is registered, and never changed.
struct InstructionRegistry {
    /// The registry's copies are named by `filePrefix` and the row's id.
    InstructionRegistry(const char* name, const char* ids, const char* numbers, const char* filePrefix)
        : table(lusam, name),
          nextId(
              lusam, ids,
              [this, filePrefix] {
                  return HeldNumbers(nn, from(table)).orStored("instruction", filePrefix + QString(R"((\d+)\..*)"));
              },
              Counts::NextToIssue),
          nextNumber(lusam, numbers, [this] { return HeldNumbers(nom, from(table)); }, Counts::NextToIssue)
    {}

    const Table table;
    const Field<int> nn{table, "nn"}; // id of the row
    const Field<QString> nfill{table, "nfill"}; // number of the organisation, as text
    const Field<QString> fill{table, "fill"}; // its name
    const Field<QString> nom{table, "nom"}; // registration number
    const Field<Date> datut{table, "datut"}; // approved on
    const Field<Date> datpost{table, "datpost"}; // in force from
    const Field<QString> naim{table, "naim"}; // title of the instruction
    const Field<QString> dol{table, "dol"}; // the position it is for
    const Field<QString> otd{table, "otd"}; // the department
    const FileName file{table, "file", "instruction"}; // its copy
    const Counter nextId; // of the rows
    const Counter nextNumber; // of the registration
};

inline const InstructionRegistry instrtb{"instrtb", "instrtblnn", "instrtblnn1", "doktb"}; // labour protection
inline const InstructionRegistry instrpg{"instrpg", "instrpglnn", "instrpglnn1", "dokpg"}; // fire safety

} // namespace tarvel
