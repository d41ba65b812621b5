#pragma once

#include "screens/child_list.h"

namespace tarvel::contracts {

/// The contract that a child screen is opened for. The screen keeps it, whatever the journal or the card shows next.
struct Owner {
    Desk& desk;
    Row contract;
    Access access;
    QString screenName;

    int number() const;
    /// A list of the contract's rows in the table of `key`, under a line that names the contract.
    ChildList list(const Field<int>& key, const QString& title, Columns columns) const;
    /// A list of the contract's rows, as another screen declares it, under that line and this screen's name.
    ChildList framed(ChildList list) const;
    /// The contract alone, to write into.
    std::shared_ptr<Selection> record() const;
};

void showParties(const Owner& owner);
void showStages(const Owner& owner);
void showSubcontracts(const Owner& owner);
void showAccountingDocuments(const Owner& owner);
void showPayments(const Owner& owner);
void showActs(const Owner& owner);
void showAgreements(const Owner& owner);
void showDisagreements(const Owner& owner);
void showAdditionalDocuments(const Owner& owner);
void showSpecifications(const Owner& owner);
void showBills(const Owner& owner);
void showApprovals(const Owner& owner);
void showScannedPages(const Owner& owner);
void showOfficeFiles(const Owner& owner);

// These return at once.
void openExecution(const Owner& owner);
void openApprovalExecution(const Owner& owner);
void openApprovalSheet(const Owner& owner);

} // namespace tarvel::contracts
