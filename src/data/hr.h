#pragma once

#include "data/lusam.h"
#include "store/row.h"

namespace tarvel {

/// Employees. A row is a working or a dismissed employee (`duvol`), or, with `his`, an earlier version of one
/// (`nfam` filled) or a vacancy (`nfam` 0).
namespace sotr {
inline const Table table{lusam, "sotr"};
inline const Field<int> nfam{table, "nfam"}; // employee number, shared by all versions
inline const Field<QString> nfil{table, "nfil"}; // branch number as text
inline const Field<bool> his{table, "his"}; // a history or vacancy row
inline const Field<Date> datt{table, "datt"}; // when the row was created
inline const Field<QString> user1{table, "user1"}; // user name of its creator
inline const Field<QString> levv{table, "levv"}; // executor code of its creator
inline const Field<QDateTime> datizm{table, "datizm"}; // moment of the change that a history row records
inline const Field<QString> polizm{table, "polizm"}; // who made that change
inline const Field<bool> zap{table, "zap"}; // the edit card has been opened on the row

// The person
inline const Field<QString> family{table, "family"}; // surname
inline const Field<QString> name{table, "name"}; // first name
inline const Field<QString> name1{table, "name1"}; // patronymic
inline const Field<QString> dfam{table, "dfam"}; // maiden name
inline const Field<QString> pol{table, "pol"}; // sex: муж or жен
inline const Field<Date> drosh{table, "drosh"}; // birth date
inline const Field<QString> mrosh{table, "mrosh"}; // birthplace
inline const Field<QString> nspod{table, "nspod"}; // age in full years; a picked department leaves its code here
inline const Field<QString> grash{table, "grash"}; // citizenship
inline const Field<QString> naz{table, "naz"}; // nationality
inline const Field<QString> sempol{table, "sempol"}; // marital status
inline const Field<QString> nsempol{table, "nsempol"}; // its code
inline const Field<QString> rpad{table, "rpad"}; // full name: genitive
inline const Field<QString> dpad{table, "dpad"}; // dative
inline const Field<QString> vpadeg{table, "vpadeg"}; // accusative
inline const Field<QString> tpadeg{table, "tpadeg"}; // instrumental
inline const Field<QString> predfio{table, "predfio"}; // prepositional

// Department, position and place of work
inline const Field<QString> spod{table, "spod"}; // department
inline const Field<QString> rodot{table, "rodot"}; // genitive
inline const Field<QString> dodot{table, "dodot"}; // dative
inline const Field<QString> vinotd{table, "vinotd"}; // accusative
inline const Field<QString> tvorotd{table, "tvorotd"}; // instrumental
inline const Field<QString> predotd{table, "predotd"}; // prepositional
inline const Field<QString> doltru{table, "doltru"}; // position
inline const Field<QString> ndoltru{table, "ndoltru"}; // its code
inline const Field<QString> roddolsh{table, "roddolsh"}; // genitive
inline const Field<QString> datdolsh{table, "datdolsh"}; // dative
inline const Field<QString> vindolsh{table, "vindolsh"}; // accusative
inline const Field<QString> tvordolsh{table, "tvordolsh"}; // instrumental
inline const Field<QString> preddolsh{table, "preddolsh"}; // prepositional
inline const Field<bool> nacho{table, "nacho"}; // head of the department
inline const Field<QString> kab{table, "kab"}; // room
inline const Field<QString> tmrtru{table, "tmrtru"}; // type of workplace
inline const Field<QString> merab{table, "merab"}; // place of work
inline const Field<QString> hara{table, "hara"}; // nature of the work
inline const Field<QString> reshim{table, "reshim"}; // work regime

// Contacts
inline const Field<QString> tel{table, "tel"}; // work phone
inline const Field<QString> tel1{table, "tel1"}; // internal phone
inline const Field<QString> mob{table, "mob"}; // mobile phone
inline const Field<QString> dtel{table, "dtel"}; // home phone
inline const Field<QString> email{table, "email"}; // e-mail address
inline const Field<QString> www{table, "www"}; // web address

// Hire, labour contract and dismissal
inline const Field<QString> tn{table, "tn"}; // personnel number
inline const Field<Date> dattru{table, "dattru"}; // hire date
inline const Period life{drosh, dattru, "Дата рождения", "Дата приема на работу"}; // no one is hired unborn
inline const Field<QString> nprtru{table, "nprtru"}; // number of the hiring order
inline const Field<Date> dapri{table, "dapri"}; // its date
// The order and the contract may precede the hire, but not the birth.
inline const Period orderedAlive{drosh, dapri, "Дата рождения", "Дата приказа о приёме"};
inline const Field<QString> ndtru{table, "ndtru"}; // number of the labour contract
inline const Field<Date> dztk{table, "dztk"}; // its date
inline const Period contractedAlive{drosh, dztk, "Дата рождения", "Дата трудового договора"};
inline const Field<Date> sdtru{table, "sdtru"}; // end of its term
inline const Period contractTerm{dztk, sdtru, "Дата трудового договора", "Срок трудового договора"};
inline const Field<QString> osnov{table, "osnov"}; // basis of the hiring
inline const Field<QString> prof{table, "prof"}; // trade-union member: да or нет
inline const Field<int> ispit{table, "ispit"}; // probation in days
inline const AtLeastZero probation{ispit};
inline const Field<QString> kvalikat{table, "kvalikat"}; // qualification category
inline const Field<QString> razr{table, "razr"}; // grade
inline const Field<QString> prodol{table, "prodol"}; // free text of the labour documents
inline const Field<QString> dlitop{table, "dlitop"}; // free text of the labour documents
inline const Field<QString> buka{table, "buka"}; // free text of the labour documents
inline const Field<Date> duvol{table, "duvol"}; // dismissal date
inline const Field<bool> kluvol{table, "kluvol"}; // dismissed through the dismissal dialog
inline const Field<QString> osuvol{table, "osuvol"}; // ground of the dismissal
inline const Field<QString> osuvol1{table, "osuvol1"}; // its second line
inline const Field<QString> npruvol{table, "npruvol"}; // number of the dismissal order
inline const Field<Date> dapruv{table, "dapruv"}; // its date

// Pay
inline const Field<Money> okl{table, "okl"}; // base salary
inline const Field<double> dokl{table, "dokl"}; // share of the full rate
inline const Field<QString> stv{table, "stv"}; // rate as text
inline const Field<double> nadpro{table, "nadpro"}; // main allowance: percent
inline const Field<Money> nadrub{table, "nadrub"}; // amount
inline const Field<double> nadpro1{table, "nadpro1"}; // additional allowance 1: percent
inline const Field<Money> nadrub1{table, "nadrub1"}; // amount
inline const Field<double> nadpro2{table, "nadpro2"}; // additional allowance 2: percent
inline const Field<Money> nadrub2{table, "nadrub2"}; // amount
inline const Field<double> upr{table, "upr"}; // additional allowance 3: percent
inline const Field<Money> kat{table, "kat"}; // amount
inline const Field<double> npnd{table, "npnd"}; // additional allowance 4: percent
inline const Field<Money> dpnd{table, "dpnd"}; // amount
inline const Field<double> chepriz{table, "chepriz"}; // additional allowance 5: percent
inline const Field<Money> chepridol{table, "chepridol"}; // amount
inline const Field<Money> itogo{table, "itogo"}; // salary with allowances
inline const Field<double> ktu{table, "ktu"}; // labour participation coefficient
inline const Field<Money> perokl{table, "perokl"}; // before the first transfer: salary
inline const Field<Money> pernad{table, "pernad"}; // main allowance
inline const Field<QString> perot{table, "perot"}; // department
inline const Field<QString> perdol{table, "perdol"}; // position
inline const AtLeastZero pay{okl, dokl, nadpro, nadrub,  nadpro1,   nadrub1, nadpro2, nadrub2, upr,
                             kat, npnd, dpnd,   chepriz, chepridol, itogo,   ktu,     perokl,  pernad};

// Personal documents and addresses. Their page checks nothing that is typed: an issue and its term make no period.
inline const Field<QString> serpas{table, "serpas"}; // passport: series
inline const Field<QString> npas{table, "npas"}; // number
inline const Field<Date> dpas{table, "dpas"}; // issue date
inline const Field<QString> vorg{table, "vorg"}; // issuing body
inline const Field<QString> kodp{table, "kodp"}; // code of the issuing subdivision
inline const Field<Date> dprz{table, "dprz"}; // valid until
inline const Field<Date> datareg{table, "datareg"}; // date of the registration at the place of residence
inline const Field<Date> regsrok{table, "regsrok"}; // registration valid until
inline const Field<QString> spezva{table, "spezva"}; // registration address: country
inline const Field<QString> predel{table, "predel"}; // region
inline const Field<QString> mregind{table, "mregind"}; // postcode
inline const Field<QString> mreggor{table, "mreggor"}; // city or settlement
inline const Field<QString> mregul{table, "mregul"}; // street
inline const Field<QString> mregdom{table, "mregdom"}; // house
inline const Field<QString> mregkor{table, "mregkor"}; // building
inline const Field<QString> mregkv{table, "mregkv"}; // flat
inline const Field<QString> nsu{table, "nsu"}; // actual address: country
inline const Field<QString> ssu{table, "ssu"}; // region
inline const Field<QString> mproind{table, "mproind"}; // postcode
inline const Field<QString> mprogor{table, "mprogor"}; // city or settlement
inline const Field<QString> mproul{table, "mproul"}; // street
inline const Field<QString> mprodom{table, "mprodom"}; // house
inline const Field<QString> mprokor{table, "mprokor"}; // building
inline const Field<QString> mprokv{table, "mprokv"}; // flat
inline const Field<QString> serpat{table, "serpat"}; // work permit or patent: series
inline const Field<QString> nompat{table, "nompat"}; // number
inline const Field<Date> patsrok{table, "patsrok"}; // valid until
inline const Field<QString> serz{table, "serz"}; // foreign passport: series
inline const Field<QString> nzpas{table, "nzpas"}; // number
inline const Field<Date> dzpas{table, "dzpas"}; // issue date
inline const Field<QString> vorgz{table, "vorgz"}; // issuing body
inline const Field<Date> srokzp{table, "srokzp"}; // valid until
inline const Field<QString> voditser{table, "voditser"}; // driving licence: series
inline const Field<QString> voditnom{table, "voditnom"}; // number
inline const Field<Date> voditpo{table, "voditpo"}; // valid until
inline const Field<QString> inn{table, "inn"}; // taxpayer number
inline const Field<QString> npens{table, "npens"}; // pension insurance number
inline const Field<QString> medpolis{table, "medpolis"}; // medical insurance policy
inline const FileName dopsv{table, "dopsv", "fotsot"}; // photo, a file in fotsot
inline const FileName pdf1{table, "pdf1", "fotdok"}; // scans in fotdok: birth certificate
inline const FileName pdf2{table, "pdf2", "fotdok"}; // signature
inline const FileName pdf3{table, "pdf3", "fotdok"}; // diploma 1
inline const FileName pdf4{table, "pdf4", "fotdok"}; // diploma 2
inline const FileName pdf5{table, "pdf5", "fotdok"}; // diploma 3

// Education
inline const Field<QString> tipob1{table, "tipob1"}; // education 1: type
inline const Field<QString> naobd1{table, "naobd1"}; // name of its document
inline const Field<QString> sdip1{table, "sdip1"}; // diploma series
inline const Field<QString> ndip1{table, "ndip1"}; // diploma number
inline const Field<QString> namdip1{table, "namdip1"}; // institution
inline const Field<QString> spedip1{table, "spedip1"}; // speciality
inline const Field<QString> kvdip1{table, "kvdip1"}; // qualification
inline const Field<Date> dokdip1{table, "dokdip1"}; // date of graduation
inline const Field<QString> tipob2{table, "tipob2"}; // education 2: type
inline const Field<QString> naobd2{table, "naobd2"}; // name of its document
inline const Field<QString> sdip2{table, "sdip2"}; // diploma series
inline const Field<QString> ndip2{table, "ndip2"}; // diploma number
inline const Field<QString> namdip2{table, "namdip2"}; // institution
inline const Field<QString> spedip2{table, "spedip2"}; // speciality
inline const Field<QString> kvdip2{table, "kvdip2"}; // qualification
inline const Field<Date> dokdip2{table, "dokdip2"}; // date of graduation
inline const Field<QString> nospe1{table, "nospe1"}; // code of speciality 1
inline const Field<QString> nospe2{table, "nospe2"}; // code of speciality 2
inline const Field<QString> nospe3{table, "nospe3"}; // code of speciality 3
inline const Field<QString> namstep{table, "namstep"}; // post-graduate education: institution
inline const Field<QString> nstep{table, "nstep"}; // document number
inline const Field<QString> orgstep{table, "orgstep"}; // issuing body
inline const Field<Date> datstep{table, "datstep"}; // document date
inline const Field<QString> nauch{table, "nauch"}; // branch of science
inline const Field<QString> uchstep{table, "uchstep"}; // academic degree

// Military registration
inline const Field<QString> voikat{table, "voikat"}; // reserve category
inline const Field<QString> voisost{table, "voisost"}; // composition
inline const Field<QString> voivus{table, "voivus"}; // military speciality in full
inline const Field<QString> vus{table, "vus"}; // its number
inline const Field<QString> voizv{table, "voizv"}; // rank
inline const Field<QString> voigod{table, "voigod"}; // category of fitness
inline const Field<QString> naimkomi{table, "naimkomi"}; // commissariat
inline const Field<QString> obuch{table, "obuch"}; // general registration
inline const Field<QString> speuch{table, "speuch"}; // special registration
inline const Field<QString> snat{table, "snat"}; // mark of deregistration

// Lengths of service, as texts like "5 лет 3 месяца 12 дней"
inline const Field<QString> staob{table, "staob"}; // general
inline const Field<QString> stanep{table, "stanep"}; // continuous
inline const Field<QString> stamsm{table, "stamsm"}; // at the enterprise
inline const Field<QString> ifin{table, "ifin"}; // fourth
inline const Field<QString> nprz{table, "nprz"}; // fifth
inline const Field<Date> stg{table, "stg"}; // date shown beside the general length
inline const Field<Date> stg1{table, "stg1"}; // start of the continuous length
inline const Field<Date> stg2{table, "stg2"}; // copy of the hire date
inline const Field<Date> dattesz{table, "dattesz"}; // start of the current job, when it is not the hire date
// A current job begun before the birth would count the lengths of service from it.
inline const Period workedAlive{drosh, dattesz, "Дата рождения", "Начало текущей работы"};
inline const Field<double> koef0{table, "koef0"}; // coefficient of the current job; 0 counts as 1
inline const AtLeastZero coefficient{koef0};
// Each day counted at most a hundred times: far past any coefficient of service, and a period of the whole calendar so
// stretched still a count of days that a length holds.
inline constexpr double mostCoefficient = 100;
inline const AtMost countedCoefficient{{koef0}, mostCoefficient};
inline const Field<bool> pps{table, "pps"}; // the current job does not count for the fourth length
inline const Field<bool> mns{table, "mns"}; // nor for the fifth

// Shown by no screen
inline const Field<QString> dip1{table, "dip1"}; // copied into hsotr by a history snapshot
inline const Field<QString> dip2{table, "dip2"}; // likewise
inline const Field<QString> step{table, "step"}; // likewise
inline const Field<QString> svrod{table, "svrod"}; // likewise
inline const Field<QString> tru{table, "tru"}; // copied into a history row
inline const Field<QString> vkla{table, "vkla"}; // likewise
inline const Field<QString> dopus{table, "dopus"}; // likewise
inline const Field<QString> dopus1{table, "dopus1"}; // likewise
inline const Field<QString> nosuvol{table, "nosuvol"}; // likewise
inline const Field<QString> foto1{table, "foto1"}; // read by the safety briefings
inline const Field<QString> otdel{table, "otdel"}; // department, for the e-mail look-up of release 2.8
inline const Field<int> org{table, "org"}; // organisation, for the same look-up

inline const Field<QString> usltrud{table, "usltrud"}; // working conditions
inline const Field<QString> objaz{table, "objaz"}; // duties
inline const Index byNumber{nfam};
inline const Index byKind{his, nfil};

// The four kinds of row, each within one branch: a row is the branch's when its trimmed `nfil` is the branch's
// number, so that a row of branch 12 is not one of branch 1.
Filter ofBranch(const QString& branch);
/// Working employees: not history, no dismissal date.
Filter working(const QString& branch);
Filter dismissed(const QString& branch);
/// The saved earlier versions of one employee.
Filter historyOf(int employee, const QString& branch);
/// Vacant posts: history rows without an employee number.
Filter vacancies(const QString& branch);

/// How the initials stand after the surname.
enum class Initials {
    Spaced, // "Иванов П. С.": the journal's log rows, the cards' titles
    Joined, // "Иванов П.С.": the orders journal and the dismissal's log row
};
QString famer(const Row& employee, Initials initials = Initials::Spaced);
/// Surname, first name and patronymic, each trimmed, always with a blank between them: so a missing patronymic
/// leaves a blank at the end.
QString fullName(const Row& employee);
} // namespace sotr

/// Employee numbers.
inline const Counter lastn12{lusam, "lastn12", [] {
                                 return HeldNumbers(sotr::nfam, from(sotr::table))
                                     .orStored("fotsot", R"(photo(\d+)\..*)")
                                     .orStored("fotdok", R"(doc\d+_(\d+)\..*)")
                                     .orStored("doks", R"(doktb(\d+)\..*)")
                                     .orStored("doks", R"(dokpg(\d+)\..*)");
                             }};

/// Two dates of a row that make a period: a start and an end, or a date and a term. Either may be empty.
struct DatePeriod {
    const Field<Date>* first;
    const Field<Date>* last;
    /// The term of what the date gave, a certificate's validity or the next briefing's day, which outlasts the
    /// employment as it may: only its order is checked.
    bool term = false;
};

/// How the dates of a table of the personnel file stand to one another, to the employment and to the employee's
/// life: no period ends before it starts, no event comes before the hire or after the dismissal, and no date but
/// another's comes before the employee's birth. Every date of the table is one of them or declared apart, so that
/// none is forgotten. A list that takes its dates as typed is not `checked`; what reckons with its periods still
/// counts a reversed one, or the part of one before the birth, as nothing.
struct EmploymentDates {
    std::vector<DatePeriod> periods;
    std::vector<const Field<Date>*> events;
    /// Dates of orders, which may come before what they order but never after the dismissal.
    std::vector<const Field<Date>*> orders;
    /// Dates of something besides the employment, yet of the employee's life: a document, an earlier job, a
    /// reminder's due date.
    std::vector<const Field<Date>*> apart;
    /// Dates of another person's life, such as a relative's birth, which may come before the employee's.
    std::vector<const Field<Date>*> others;
    /// Those of the dates above that tell what was, as an earlier job's days: none comes after today.
    std::vector<const Field<Date>*> past;
    bool checked = true;

    /// Every date of the table that the employee's birth bounds, each once.
    std::vector<const Field<Date>*> lived() const;
};

/// The first columns of every table that hangs off an employee: whose row it is, and its place among theirs.
struct DetailRow {
    explicit DetailRow(const Table& table, EmploymentDates dates = {})
        : nn{table, "nn"}, nn1{table, "nn1"}, place{nn1}, sot{table, "sot"}, nfil{table, "nfil"}, byEmployee{nn},
          dates(std::move(dates))
    {}

    Field<int> nn; // employee number
    Field<int> nn1; // number of the row within the employee: the last one's + 1
    AtLeastZero place; // one typed below zero would number the rows after it so too
    Field<QString> sot; // the employee's full name when the row was added
    Field<int> nfil; // branch in which the row was added
    Index byEmployee;
    EmploymentDates dates;
};

/// Qualification upgrades.
namespace povkv {
inline const Table table{lusam, "povkv"};
inline const Field<QString> svedpov{table, "svedpov"}; // the course taken
inline const Field<Date> sdat{table, "sdat"}; // its first day
inline const Field<Date> datpov{table, "datpov"}; // its last day
inline const Field<QString> vidpov{table, "vidpov"}; // its kind
inline const Field<QString> namuch{table, "namuch"}; // institution
inline const Field<QString> viddoc{table, "viddoc"}; // kind of document issued
inline const Field<QString> nom{table, "nom"}; // number of the document
inline const Field<Date> datt{table, "datt"}; // date of the document
inline const Field<QString> osnov{table, "osnov"}; // basis
inline const Field<Date> datoksv{table, "datoksv"}; // end of the certificate's validity
inline const DetailRow detail{
    table, {.periods = {{&sdat, &datpov}}, .events = {&sdat}, .apart = {&datt, &datoksv}, .checked = false}};
} // namespace povkv

/// Retraining.
namespace perepod {
inline const Table table{lusam, "perepod"};
inline const Field<QString> svpere{table, "svpere"}; // the course taken
inline const Field<Date> datt{table, "datt"}; // its first day
inline const Field<Date> datpere{table, "datpere"}; // its last day
inline const Field<QString> vidpere{table, "vidpere"}; // its kind
inline const Field<QString> namuch{table, "namuch"}; // institution
inline const Field<QString> viddoc{table, "viddoc"}; // kind of document issued
inline const Field<QString> nomer{table, "nomer"}; // number of the document
inline const Field<Date> datta{table, "datta"}; // date of the document
inline const Field<QString> osnov{table, "osnov"}; // basis
inline const Field<Date> datoksv{table, "datoksv"}; // end of the certificate's validity
inline const DetailRow detail{
    table, {.periods = {{&datt, &datpere}}, .events = {&datt}, .apart = {&datta, &datoksv}, .checked = false}};
} // namespace perepod

/// Branches, with the numbering of their personnel documents.
namespace chbas {
std::vector<Values> firstRows(); // the branch of a new container
inline const Table table{lusam, "chbas", firstRows};
inline const Field<int> nn{table, "nn"}; // branch number
inline const Field<QString> nam{table, "nam"}; // name
inline const Field<QString> prim{table, "prim"}; // note
inline const Field<int> nompri{table, "nompri"}; // number of the next order
inline const Field<QString> prefpri1{table, "prefpri1"}; // its prefix
inline const Field<QString> prefpri2{table, "prefpri2"}; // its suffix
inline const Field<int> nomdog{table, "nomdog"}; // number of the next labour contract
inline const Field<QString> prefdog1{table, "prefdog1"}; // its prefix
inline const Field<QString> prefdog2{table, "prefdog2"}; // its suffix
inline const Field<bool> tabn{table, "tabn"}; // personnel numbers are given automatically
inline const Field<int> tabno{table, "tabno"}; // the last one given
inline const Field<int> tabno1{table, "tabno1"}; // 1 once one has been given
} // namespace chbas

/// Departments, with the grammatical cases of their names.
namespace spstpod {
inline const Table table{lusam, "spstpod"};
inline const Field<QString> nn{table, "nn"}; // code
inline const Field<QString> nam{table, "nam"}; // name
inline const Field<QString> rodit{table, "rodit"}; // genitive
inline const Field<QString> dat{table, "dat"}; // dative
inline const Field<QString> vinit{table, "vinit"}; // accusative
inline const Field<QString> tvorit{table, "tvorit"}; // instrumental
inline const Field<QString> predl{table, "predl"}; // prepositional
} // namespace spstpod

} // namespace tarvel
