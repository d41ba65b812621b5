#pragma once

#include "data/lusam.h"

// The rows that belong to one contract. Each names it by its pre-contract number `preddog::nreg`.

namespace tarvel {

/// Parties.
namespace prdka {
inline const Table table{lusam, "prdka"};
inline const Field<int> nnreg{table, "nnreg"}; // the contract
inline const Field<int> ncik{table, "ncik"}; // line number within the contract
inline const Field<int> nom{table, "nom"}; // row number, from `lnkont`
inline const Field<int> nka{table, "nka"}; // key of the counterparty; 0 until one is chosen
inline const Field<QString> ka{table, "ka"}; // its short name when it was chosen
inline const Field<QString> nstsd{table, "nstsd"}; // code of its kind
inline const Field<QString> stsd{table, "stsd"}; // its kind
inline const Field<bool> chs{table, "chs"}; // was on the blacklist when it was chosen
inline const Field<bool> osn{table, "osn"}; // the main party
inline const Index byContract{nnreg};
inline const Index byCounterparty{nka};
} // namespace prdka

/// Row numbers of `prdka`. Unlike most counters, it holds the next one to issue.
inline const Counter lnkont{lusam, "lnkont", [] { return HeldNumbers(prdka::nom, from(prdka::table)); },
                            Counts::NextToIssue};

/// Documents required from a party.
namespace prdkaf {
inline const Table table{lusam, "prdkaf"};
inline const Field<int> nnnreg{table, "nnnreg"}; // the contract
inline const Field<int> nncik{table, "nncik"}; // the party's line number
inline const Field<int> nnka{table, "nnka"}; // key of the counterparty when the document was added
inline const Field<int> nn1{table, "nn1"}; // number within the party
inline const Field<int> dopn{table, "dopn"}; // second running number within the party
inline const Field<QString> ndoc{table, "ndoc"}; // code of the required document
inline const Field<QString> doc{table, "doc"}; // required document
inline const FileName pdf{table, "pdf", "fotdok"}; // stored file, in `fotdok`
inline const Field<bool> nalich{table, "nalich"}; // verified
inline const Field<QString> fotodoc{table, "fotodoc"}; // typed reference to the document
inline const Index byParty{nnnreg, nncik, nn1};
} // namespace prdkaf

/// Approval steps, one for each approver.
namespace dss {
inline const Table table{lusam, "dss"};
inline const Field<int> nnreg{table, "nnreg"}; // the contract
inline const Field<int> nnn{table, "nnn"}; // the approver's code in `otd`
inline const Field<Date> dn1{table, "dn1"}; // sent on
inline const Field<int> dney{table, "dney"}; // days allowed
inline const AtLeastZero days{dney};
inline const Field<bool> sogl{table, "sogl"}; // approved
inline const Field<QString> otd1{table, "otd1"}; // the approver's department
inline const Field<QString> fio{table, "fio"}; // the approver's name
inline const Field<QString> zamech{table, "zamech"}; // remarks
inline const Index byContract{nnreg};
inline const Index byApprover{nnn};
} // namespace dss

/// The approval sheet.
namespace prdls {
inline const Table table{lusam, "prdls"};
inline const Field<int> nnreg{table, "nnreg"}; // the contract
inline const Field<QString> nfam{table, "nfam"}; // the official's code in `prdspol`
inline const Field<QString> dol{table, "dol"}; // position
inline const Field<QString> fam{table, "fam"}; // name
inline const Field<bool> prisut{table, "prisut"}; // has agreed
inline const Field<QString> zamech{table, "zamech"}; // remarks
inline const Index byContract{nnreg};
} // namespace prdls

/// Staged payments.
namespace prddopp {
inline const Table table{lusam, "prddopp"};
inline const Field<int> nnreg{table, "nnreg"}; // the contract
inline const Field<Date> datt{table, "datt"}; // to be paid on
inline const Field<bool> kl{table, "kl"}; // paid
inline const Field<Money> summa{table, "summa"}; // amount
inline const AtLeastZero amount{summa};
inline const Field<QString> opis{table, "opis"}; // what it pays for
inline const Index byContract{nnreg};
} // namespace prddopp

/// Supplementary agreements.
namespace prddops {
inline const Table table{lusam, "prddops"};
inline const Field<int> nnreg{table, "nnreg"}; // the contract
inline const Field<Date> datt1{table, "datt1"}; // due on
inline const Field<bool> kl{table, "kl"}; // done: needs no more reminding
inline const FileName pdf{table, "pdf", "dops", FileName::Naming::ByRowId}; // stored file, in `dops`
inline const Field<QString> dop1{table, "dop1"}; // description
inline const Index byContract{nnreg};
} // namespace prddops

/// Office files.
namespace prdofis {
inline const Table table{lusam, "prdofis"};
inline const Field<int> nnreg{table, "nnreg"}; // the contract
inline const FileName foto1{table, "foto1",
                            "doks"}; // a stored file in `doks` if it begins with "DOK", else a full path
inline const Field<QString> nam{table, "nam"}; // description
inline const Index byContract{nnreg};
} // namespace prdofis

/// File numbers of the office files.
inline const Counter lndok{lusam, "lndok", [] { return HeldNumbers().orStored("doks", R"(DOK\d+a(\d+)\..*)"); }};

/// Scanned pages.
namespace prddopf {
inline const Table table{lusam, "prddopf"};
inline const Field<int> nnreg{table, "nnreg"}; // the contract
inline const Field<int> nfoto{table, "nfoto"}; // number within the contract
inline const AtLeastZero place{nfoto}; // the next photo is numbered after it
inline const Field<int> dopn{table, "dopn"}; // file number, from `lnn2`
inline const FileName dop1{table, "dop1", "photos"}; // stored file, in `photos`
inline const Field<QString> opfoto{table, "opfoto"}; // description
inline const Index byContract{nnreg, nfoto};
} // namespace prddopf

/// File numbers of the scanned pages.
inline const Counter lnn2{
    lusam, "lnn2",
    [] { return HeldNumbers(prddopf::dopn, from(prddopf::table)).orStored("photos", R"(photo\d+a(\d+)\..*)"); }};

/// A checklist that follows a contract.
struct ChecklistTable {
    explicit ChecklistTable(const char* name) : table(lusam, name) {}

    const Table table;
    const Field<int> nnreg{table, "nnreg"}; // the contract
    const Field<int> nnp{table, "nnp"}; // number within the contract
    const Field<Date> dat{table, "dat"};
    const Field<bool> vip{table, "vip"}; // done
    const Field<QString> chto{table, "chto"}; // what is to be done
    const Index byContract{nnreg};
};

inline const ChecklistTable prdisp{"prdisp"}; // execution of the contract
inline const ChecklistTable prdiss{"prdiss"}; // execution of its approval

/// A plain list of papers under a contract.
struct PaperTable {
    PaperTable(const char* name, const char* keyName) : table(lusam, name), contract(table, keyName) {}

    const Table table;
    const Field<int> contract; // each table has its own name for it
    const Field<QString> nomer{table, "nomer"}; // the paper's number
    const Field<Date> dat{table, "dat"};
    const Field<Money> summa{table, "summa"}; // amount
    const AtLeastZero amount{summa};
    const Field<QString> opis{table, "opis"}; // what it is about
    const Index byContract{contract};
};

inline const PaperTable etap{"etap", "nn"}; // stages
inline const PaperTable sub{"sub", "nn"}; // subcontracts
inline const PaperTable prddopa{"prddopa", "nnreg"}; // acceptance acts
inline const PaperTable prddopr{"prddopr", "nnreg"}; // protocols of disagreement
inline const PaperTable spes{"spes", "nn"}; // specifications
inline const PaperTable vekakt{"vekakt", "nnn"}; // bills of exchange

/// A list of papers that the program itself draws up from the contract and its parties.
struct DrawnPaperTable : PaperTable {
    using PaperTable::PaperTable;

    const Field<QString> vid{table, "vid"}; // kind of document
};

inline const DrawnPaperTable regist{"regist", "nomdog"}; // accounting documents
inline const DrawnPaperTable dogshab0{"dogshab0", "np"}; // additional documents

} // namespace tarvel
