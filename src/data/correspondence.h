#pragma once

#include "data/lusam.h"

namespace tarvel {

/// Incoming documents.
namespace vx {
inline const Table table{lusam, "vx"};
inline const Field<int> nom{table, "nom"}; // internal key, to which child rows refer
inline const Field<QString> nmestonah{table, "nmestonah"}; // registration number
inline const Field<Date> datt{table, "datt"}; // registration date
inline const Field<int> org{table, "org"}; // organisation that registered it
inline const Field<QString> nosit{table, "nosit"}; // medium
inline const Field<QString> nnosit{table, "nnosit"}; // its code
inline const Field<QString> tip{table, "tip"}; // document type
inline const Field<QString> ntip{table, "ntip"}; // its code
inline const Field<QString> otpr{table, "otpr"}; // sender
inline const Field<QString> notpr{table, "notpr"}; // its number among the senders
inline const Field<QString> nish{table, "nish"}; // the sender's outgoing number
inline const Field<Date> datish{table, "datish"}; // the sender's outgoing date
inline const Field<QString> pol{table, "pol"}; // recipient within the organisation
inline const Field<QString> npol{table, "npol"}; // the recipient's employee number
inline const Field<QString> dop5{table, "dop5"}; // document name
inline const Field<QString> dop6{table, "dop6"}; // executor
inline const Field<QString> ndop6{table, "ndop6"}; // the executor's number
inline const Field<Date> dapo{table, "dapo"}; // when the executor received it
inline const Field<QString> dop4{table, "dop4"}; // resolution
inline const Field<Date> dresol{table, "dresol"}; // its date
inline const Field<QString> nashin{table, "nashin"}; // our outgoing number in reply
inline const Field<Date> nashdat{table, "nashdat"}; // its date
inline const Field<bool> ktr{table, "ktr"}; // under control
inline const Field<Date> dkk{table, "dkk"}; // control date
inline const Field<int> period{table, "period"}; // control repeats: 0 once, 1 monthly, 2 quarterly, 3 yearly
inline const Field<Date> dsnk{table, "dsnk"}; // execution date
inline const Field<QString> otmet{table, "otmet"}; // note on execution
inline const Field<QString> mestonah{table, "mestonah"}; // where the paper is kept
inline const Field<QString> dop1{table, "dop1"}; // number of copies
inline const Field<QString> dop2{table, "dop2"}; // number of sheets
inline const Field<QString> dop3{table, "dop3"}; // page numbers
inline const FileName foto2{table, "foto2", "prfile"}; // the document's own file in prfile
inline const Visibility visibility{table};
inline const Field<QString> tema{table, "tema"}; // summary
inline const SortKey nmestonahKey{nmestonah};
inline const SortKey nositKey{nosit};
inline const SortKey tipKey{tip};
inline const SortKey otprKey{otpr};
inline const SortKey nishKey{nish};
inline const SortKey polKey{pol};
inline const SortKey dop5Key{dop5};
inline const SortKey nashinKey{nashin};
inline const SortKey mestonahKey{mestonah};
inline const SortKey temaKey{tema};
inline const SortKey dop6Key{dop6};
inline const SortKey dop4Key{dop4};
/// By the counter that a number without prefix and suffix is, so that 2 comes before 10.
inline const Order byNumberValue = Order(asNumber(nmestonah)).then(nmestonah);
/// The page's default order, newest first, and those of its columns; each read backwards gives its reverse.
inline const IndexedOrders journalOrders{
    table, visibility.chosenWith({org}), {nom,  nmestonah, byNumberValue, datt, nosit,  tip,    otpr,
                                          nish, datish,    pol,           dop5, dresol, nashin, nashdat,
                                          dsnk, mestonah,  tema,          dop6, dop4,   dkk}};
} // namespace vx

/// Outgoing documents.
namespace is {
inline const Table table{lusam, "is"};
inline const Field<int> nomis{table, "nomis"}; // internal key, to which child rows refer
inline const Field<QString> nmestonah{table, "nmestonah"}; // registration number
inline const Field<Date> datt{table, "datt"}; // registration date
inline const Field<int> org{table, "org"}; // organisation that registered it
inline const Field<QString> vxnom{table, "vxnom"}; // number of the incoming document that it answers
inline const Field<Date> dvxo{table, "dvxo"}; // date of that document
inline const Field<QString> nosit{table, "nosit"}; // medium
inline const Field<QString> nnosit{table, "nnosit"}; // its code
inline const Field<QString> tip{table, "tip"}; // document type
inline const Field<QString> ntip{table, "ntip"}; // its code
inline const Field<QString> namdok{table, "namdok"}; // document name
inline const Field<QString> pol{table, "pol"}; // recipient
inline const Field<QString> npol{table, "npol"}; // its number among the recipients
inline const Field<QString> doppol1{table, "doppol1"}; // further recipients
inline const Field<QString> doppol2{table, "doppol2"}; // likewise
inline const Field<QString> doppol3{table, "doppol3"}; // likewise
inline const Field<QString> doppol4{table, "doppol4"}; // likewise
inline const Field<QString> otprav{table, "otprav"}; // sender within the organisation
inline const Field<QString> notprav{table, "notprav"}; // the sender's employee number
inline const Field<QString> ispol{table, "ispol"}; // executor
inline const Field<QString> nispol{table, "nispol"}; // the executor's number
inline const Field<QString> mestonah{table, "mestonah"}; // where the paper is kept
inline const Field<bool> kon{table, "kon"}; // under control
inline const Field<Date> dsk{table, "dsk"}; // control date
inline const Field<int> period{table, "period"}; // control repeats: 0 once, 1 monthly, 2 quarterly, 3 yearly
inline const Field<Date> datisp{table, "datisp"}; // execution date
inline const Field<QString> nvxpol{table, "nvxpol"}; // the recipient's incoming number
inline const Field<Date> dpol{table, "dpol"}; // when the recipient received it
inline const Field<QString> dop1{table, "dop1"}; // number of copies
inline const Field<QString> dop2{table, "dop2"}; // number of sheets
inline const Field<QString> dop3{table, "dop3"}; // page numbers
inline const FileName foto2{table, "foto2", "prfile1"}; // the document's own file in prfile1
inline const Visibility visibility{table};
inline const Field<QString> tema{table, "tema"}; // summary
inline const SortKey nmestonahKey{nmestonah};
inline const SortKey vxnomKey{vxnom};
inline const SortKey namdokKey{namdok};
inline const SortKey tipKey{tip};
inline const SortKey polKey{pol};
inline const SortKey otpravKey{otprav};
inline const SortKey ispolKey{ispol};
inline const SortKey temaKey{tema};
inline const SortKey mestonahKey{mestonah};
inline const SortKey nvxpolKey{nvxpol};
/// By the counter that a number without prefix and suffix is, so that 2 comes before 10.
inline const Order byNumberValue = Order(asNumber(nmestonah)).then(nmestonah);
/// The page's default order, newest first, and those of its columns; each read backwards gives its reverse.
inline const IndexedOrders journalOrders{
    table,
    visibility.chosenWith({org}),
    {nomis, nmestonah, byNumberValue, datt, vxnom, namdok, tip, pol, otprav, ispol, tema, mestonah, dsk, nvxpol, dpol}};
} // namespace is

/// Internal documents.
namespace vnu {
inline const Table table{lusam, "vnu"};
inline const Field<int> nomis{table, "nomis"}; // internal key, to which child rows refer
inline const Field<QString> nmestonah{table, "nmestonah"}; // registration number
inline const Field<Date> datt{table, "datt"}; // registration date
inline const Field<int> org{table, "org"}; // organisation that registered it
inline const Field<QString> vxnom{table, "vxnom"}; // additional number
inline const Field<QString> nosit{table, "nosit"}; // document name
inline const Field<QString> tip{table, "tip"}; // document type
inline const Field<QString> pol{table, "pol"}; // whom it applies to
inline const Field<QString> otprav{table, "otprav"}; // initiator
inline const Field<QString> ispol{table, "ispol"}; // executor
inline const Field<Date> dapo{table, "dapo"}; // when the executor received it
inline const Field<QString> mestonah{table, "mestonah"}; // where the paper is kept
inline const Field<bool> kon{table, "kon"}; // under control
inline const Field<Date> dsk{table, "dsk"}; // control date
inline const Field<Date> datisp{table, "datisp"}; // execution date
inline const Field<QString> dop1{table, "dop1"}; // number of copies
inline const Field<QString> dop2{table, "dop2"}; // number of sheets
inline const Field<QString> dop3{table, "dop3"}; // page numbers
inline const Visibility visibility{table};
inline const Field<QString> tema{table, "tema"}; // summary
inline const SortKey nmestonahKey{nmestonah};
inline const SortKey vxnomKey{vxnom};
inline const SortKey nositKey{nosit};
inline const SortKey tipKey{tip};
inline const SortKey polKey{pol};
inline const SortKey otpravKey{otprav};
inline const SortKey ispolKey{ispol};
inline const SortKey temaKey{tema};
inline const SortKey mestonahKey{mestonah};
/// By the counter that a number without prefix and suffix is, so that 2 comes before 10.
inline const Order byNumberValue = Order(asNumber(nmestonah)).then(nmestonah);
/// The page's default order, newest first, and those of its columns; each read backwards gives its reverse.
inline const IndexedOrders journalOrders{
    table,
    visibility.chosenWith({org}),
    {nomis, nmestonah, byNumberValue, datt, vxnom, nosit, tip, pol, otprav, ispol, tema, mestonah, dsk}};
} // namespace vnu

/// Document types.
namespace tipdoc {
inline const Table table{lusam, "tipdoc"};
inline const Field<QString> ntip1{table, "ntip1"}; // code
inline const Field<QString> tipdoc1{table, "tipdoc1"}; // name
} // namespace tipdoc

/// Media of documents; the complaints take their dispatch methods from it.
namespace sptnos {
inline const Table table{lusam, "sptnos"};
inline const Field<int> nn{table, "nn"}; // code, typed by the user; two rows may share one
inline const Field<QString> namm{table, "namm"}; // name
} // namespace sptnos

/// Where original documents are kept, for the correspondence and the complaints alike.
namespace spmest {
inline const Table table{lusam, "spmest"};
inline const Field<int> nn{table, "nn"}; // code, typed by the user; two rows may share one
inline const Field<QString> mamm{table, "mamm"}; // name
} // namespace spmest

/// The earlier numbering of documents, which the first start carries into `rekv`.
namespace avtoz {
inline const Table table{lusam, "avtoz", oneRow};
inline const Field<QString> prev{table, "prev"}; // prefix of incoming documents
inline const Field<QString> prei{table, "prei"}; // of outgoing documents
inline const Field<QString> preu{table, "preu"}; // of internal documents
} // namespace avtoz

// How the users have arranged the pages' grids, shared by everybody: each column's place and width.
inline const LayoutTable orvx{"orvx"};
inline const LayoutTable wvx{"wvx"};
inline const LayoutTable oris{"oris"};
inline const LayoutTable wis{"wis"};
inline const LayoutTable orvn{"orvn"};
inline const LayoutTable wvn{"wvn"};

/// Keys of incoming documents.
inline const Counter lastn15{lusam, "lastn15",
                             [] { return HeldNumbers(vx::nom, from(vx::table)).orStored("prfile", R"(vx(\d+)\..*)"); }};
/// Keys of outgoing documents.
inline const Counter lastn16{
    lusam, "lastn16", [] { return HeldNumbers(is::nomis, from(is::table)).orStored("prfile1", R"(is(\d+)\..*)"); }};
/// Keys of internal documents.
inline const Counter lastn19{lusam, "lastn19", [] { return HeldNumbers(vnu::nomis, from(vnu::table)); }};
/// Earlier numbers of incoming documents.
inline const Counter lastn31{lusam, "lastn31", [] { return HeldNumbers(vx::nmestonah, from(vx::table)); }};
/// Earlier numbers of outgoing documents.
inline const Counter lastn32{lusam, "lastn32", [] { return HeldNumbers(is::nmestonah, from(is::table)); }};
/// Earlier numbers of internal documents.
inline const Counter lastn39{lusam, "lastn39", [] { return HeldNumbers(vnu::nmestonah, from(vnu::table)); }};

} // namespace tarvel
