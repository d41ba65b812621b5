#pragma once

#include "data/lusam.h"

// The lists that the fields of a contract and of its child rows are picked from.

namespace tarvel {

/// Classification of contracts. Commercial offers use it too.
namespace prdspd {
inline const Table table{lusam, "prdspd"};
inline const Field<int> nn{table, "nn"}; // code of the group
inline const Field<QString> nn1{table, "nn1"}; // additional code
inline const Field<QString> pol{table, "pol"}; // the four parts of the name
inline const Field<QString> pol1{table, "pol1"};
inline const Field<QString> pol2{table, "pol2"};
inline const Field<QString> pol3{table, "pol3"};
inline const Field<QString> shab{table, "shab"}; // template of the contract's text
} // namespace prdspd

/// Approvers.
namespace otd {
inline const Table table{lusam, "otd"};
inline const Field<int> nnn{table, "nnn"}; // code
inline const Field<QString> otd1{table, "otd1"}; // department
inline const Field<QString> fio{table, "fio"}; // its head
} // namespace otd

/// Officials who sign the approval sheet.
namespace prdspol {
inline const Table table{lusam, "prdspol"};
inline const Field<QString> nnn{table, "nnn"}; // code
inline const Field<QString> doll{table, "doll"}; // position
inline const Field<QString> famm{table, "famm"}; // name
} // namespace prdspol

/// A list of codes and names, both typed by the user.
struct CodedList {
    explicit CodedList(const char* name, Table::FirstRows firstRows = nullptr) : table(lusam, name, firstRows) {}

    const Table table;
    const Field<QString> n{table, "n"}; // code
    const Field<QString> nam{table, "nam"}; // name
};

/// The codes of `prdspdr`, which filters and totals test.
inline const QString incomeCode = "1";
inline const QString expenseCode = "2";
/// Terms of payment that begin with this word make the end-of-contract reminder a monthly one.
inline const QString monthlyTerms = "ЕЖЕМЕСЯЧНО";

std::vector<Values> incomeAndExpense();
std::vector<Values> firstTermsOfPayment();

inline const CodedList prdspdr{"prdspdr", incomeAndExpense}; // income or expense
inline const CodedList prdspsu{"prdspsu", firstTermsOfPayment}; // terms of payment
inline const CodedList prdspsf{"prdspsf"}; // forms of payment
inline const CodedList prdspsd{"prdspsd"}; // terms of validity
inline const CodedList prdsppr{"prdsppr"}; // periodicities
inline const CodedList prdspof{"prdspof"}; // forms of execution
inline const CodedList prdspos{"prdspos"}; // bases
inline const CodedList prdspko{"prdspko"}; // competences to conclude
inline const CodedList prdspkl{"prdspkl"}; // numbers of parties
inline const CodedList prdspok{"prdspok"}; // methods of determining the counterparty
inline const CodedList prdspvd{"prdspvd"}; // kinds of contract
inline const CodedList prdspdc{"prdspdc"}; // documents required from a counterparty
inline const CodedList spokdp{"spokdp"}; // product classification
inline const CodedList sppapki{"sppapki"}; // storage folders
inline const CodedList spopisdog{"spopisdog"}; // descriptions of scanned pages

} // namespace tarvel
