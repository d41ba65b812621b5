#pragma once

#include "data/contract_directories.h"
#include "data/lusam.h"

// The commercial offers register, and the directories that only it uses.

namespace tarvel {

/// Commercial offers.
namespace kpvx {
inline const Table table{lusam, "kpvx"};
inline const Field<int> nom{table, "nom"}; // number: the key of every child row
inline const Field<Date> dat{table, "dat"}; // date of the offer
inline const Field<bool> kll{table, "kll"}; // hidden from the journal
inline const Visibility visibility{table};
inline const Field<QString> user1{table, "user1"}; // the creator's sign-in name
inline const Field<QString> levv{table, "levv"}; // the creator's executor code
inline const Field<QString> nfil{table, "nfil"}; // number of the creator's organisation

inline const Field<int> nvxish{table, "nvxish"}; // 2 incoming, 1 outgoing
inline const Field<QString> vxish{table, "vxish"}; // the direction in words
inline const Field<QString> mestvhod{table, "mestvhod"}; // correspondence journal
inline const Field<QString> nvhod{table, "nvhod"}; // number in that journal
inline const Field<QString> nomish{table, "nomish"}; // outgoing number of the letter
inline const Field<QString> nnosit{table, "nnosit"}; // code of the medium
inline const Field<QString> nosit{table, "nosit"}; // medium
inline const Field<int> nfi{table, "nfi"}; // number of the branch
inline const Field<QString> fi{table, "fi"}; // branch

inline const Field<int> notprav{table, "notprav"}; // the sender's key: a counterparty's, or if outgoing an employee's
inline const Field<QString> otprav{table, "otprav"}; // sender
inline const Field<int> npoluch{table, "npoluch"}; // the recipient's key, the other way round
inline const Field<QString> poluch{table, "poluch"}; // recipient
inline const Field<bool> chs{table, "chs"}; // the counterparty was on the blacklist when it was chosen

inline const Field<QString> nresol{table, "nresol"}; // code of the resolution
inline const Field<QString> resol{table, "resol"}; // resolution
inline const Field<QString> nktores{table, "nktores"}; // code of its author
inline const Field<QString> ktores{table, "ktores"}; // its author
inline const Field<int> notvet1{table, "notvet1"}; // employee number of executor 1
inline const Field<QString> otvet1{table, "otvet1"}; // executor 1
inline const Field<Date> datot1{table, "datot1"}; // deadline of executor 1
inline const Field<int> notvet2{table, "notvet2"}; // the same three of executor 2
inline const Field<QString> otvet2{table, "otvet2"};
inline const Field<Date> datot2{table, "datot2"};
inline const Period term1{dat, datot1, "Дата предложения", "Срок исполнения 1"};
inline const Period term2{dat, datot2, "Дата предложения", "Срок исполнения 2"};
inline const Field<QString> nfdok{table, "nfdok"}; // code of the form of report
inline const Field<QString> fdok{table, "fdok"}; // form of report
inline const Field<bool> kontr{table, "kontr"}; // under control
inline const Field<Date> dkontr{table, "dkontr"}; // date of control
inline const Period control{dat, dkontr, "Дата предложения", "Дата контроля"};
inline const Field<QString> mestoor{table, "mestoor"}; // where the original is

inline const Field<QString> nvid{table, "nvid"}; // code of the kind of activity
inline const Field<QString> vid{table, "vid"}; // kind of activity
inline const Field<QString> kdog{table, "kdog"}; // code of the classification, such as 12.3
inline const Field<QString> klasdog{table, "klasdog"}; // classification
inline const Field<QString> ispls{table, "ispls"}; // executor of the approval sheet
inline const FileName pdf{table, "pdf", "photos"}; // draft contract, in `photos`
inline const FileName pdf1{table, "pdf1", "photos"}; // scanned approval sheet, in `photos`
inline const Field<QString> fotls{table, "fotls"}; // typed reference to the approval sheet
inline const Field<QString> project{table, "project"}; // typed reference to the draft contract

inline const Field<QString> tema{table, "tema"}; // short description
inline const Field<QString> text{table, "text"}; // content

inline const SortKey nositKey{nosit};
inline const SortKey mestvhodKey{mestvhod};
inline const SortKey nvhodKey{nvhod};
inline const SortKey otpravKey{otprav};
inline const SortKey poluchKey{poluch};
inline const SortKey temaKey{tema};
inline const SortKey resolKey{resol};
inline const SortKey ktoresKey{ktores};
inline const SortKey otvet1Key{otvet1};
inline const SortKey otvet2Key{otvet2};
inline const SortKey fdokKey{fdok};
inline const SortKey nomishKey{nomish};
inline const SortKey mestoorKey{mestoor};
inline const SortKey vidKey{vid};
inline const SortKey klasdogKey{klasdog};
/// The journal's twenty orders, in the order of their numbers; it opens in the first.
inline const IndexedOrders journalOrders{
    table, visibility.chosenWith({kll}), {nom,  dat,    nosit,  mestvhod, nvhod,  otprav, poluch,
                                          tema, resol,  ktores, otvet1,   datot1, otvet2, datot2,
                                          fdok, nomish, dkontr, mestoor,  vid,    klasdog}};

/// The direction's code and its word, which are always written together.
inline constexpr int incoming = 2;
inline constexpr int outgoing = 1;
} // namespace kpvx

/// Numbers of offers.
inline const Counter lastn9{
    lusam, "lastn9",
    [] { return HeldNumbers(kpvx::nom, from(kpvx::table)).orStored("photos", R"(filekl?(\d+)\..*)"); }};
/// Column order of the journal, shared by everybody; column N keeps its place in field N.
inline const LayoutTable orkom{"orkom"};

/// The period last chosen in the journal, by anybody.
namespace lastdat9 {
inline const Table table{lusam, "lastdat9", oneRow};
inline const Field<int> doggod{table, "doggod"}; // year
inline const Field<QString> dogmes{table, "dogmes"}; // name of the month, in small letters
} // namespace lastdat9

/// The approval sheet of an offer: who must approve it.
namespace kpls {
inline const Table table{lusam, "kpls"};
inline const Field<int> nnn{table, "nnn"}; // the offer's number
inline const Field<QString> dol{table, "dol"}; // position
inline const Field<QString> fam{table, "fam"}; // name
inline const Field<bool> prisut{table, "prisut"}; // agreed
inline const Field<QString> zamech{table, "zamech"}; // remarks
inline const Index byOffer{nnn};
} // namespace kpls

/// Scanned pages and other stored files of an offer, in `photos`.
namespace kpfot {
inline const Table table{lusam, "kpfot"};
inline const Field<int> nnn{table, "nnn"}; // the offer's number
inline const Field<int> nfoto{table, "nfoto"}; // running number within the offer
inline const AtLeastZero place{nfoto}; // the next photo is numbered after it
inline const Field<QString> opfoto{table, "opfoto"}; // description
inline const FileName dop1{table, "dop1", "photos"}; // stored name: photok<offer>a<dopn>.<extension>
inline const Field<int> dopn{table, "dopn"}; // file number, from lnn27
inline const Index byOffer{nnn, nfoto};
} // namespace kpfot

/// File numbers of the offers' pages, for all offers.
inline const Counter lnn27{
    lusam, "lnn27",
    [] { return HeldNumbers(kpfot::dopn, from(kpfot::table)).orStored("photos", R"(photok\d+a(\d+)\..*)"); }};
inline const CodedList spopiskom{"spopiskom"}; // descriptions of the offers' pages, to choose from

/// Office files of offers.
namespace prdofiso {
inline const Table table{lusam, "prdofiso"};
inline const Field<int> nnreg{table, "nnreg"}; // the offer's number
inline const FileName foto1{table, "foto1",
                            "doks"}; // a stored file in `doks` if it begins with "DOK", else a full path
inline const Field<QString> nam{table, "nam"}; // description
inline const Index byOffer{nnreg};
} // namespace prdofiso

/// Kinds of activity of offers.
namespace viddof {
inline const Table table{lusam, "viddof"};
inline const Field<QString> nnn{table, "nnn"}; // code, typed by the user
inline const Field<QString> namm{table, "namm"}; // name
} // namespace viddof

/// Resolutions on offers.
namespace ress {
inline const Table table{lusam, "ress"};
inline const Field<QString> nn{table, "nn"}; // code, which no screen fills
inline const Field<QString> namm{table, "namm"}; // resolution
} // namespace ress

/// Persons who impose resolutions on offers.
namespace kress {
inline const Table table{lusam, "kress"};
inline const Field<QString> nn{table, "nn"}; // code, which no screen fills
inline const Field<QString> namm{table, "namm"}; // name
inline const SortKey nammKey{namm};
} // namespace kress

/// Forms in which an offer's executor reports.
namespace spfdok {
inline const Table table{lusam, "spfdok"};
inline const Field<QString> nn{table, "nn"}; // code, typed by the user
inline const Field<QString> namm{table, "namm"}; // name
} // namespace spfdok

} // namespace tarvel
