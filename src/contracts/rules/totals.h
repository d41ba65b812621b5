#pragma once

#include "workstation/workstation.h"

namespace tarvel::contracts {

enum class Registration { Registered, Unregistered, Any };

/// What "Аналитика" selects by. A blank value sets no condition.
struct Criteria {
    Registration registration = Registration::Registered;
    int fromNumber = 0;
    int toNumber = 0;
    Date fromDate;
    Date toDate;
    std::optional<int> counterparty; // key of any of the parties

    // The rows chosen in the directories.
    Row branch;
    Row classification; // stands for its whole group
    Row competence;
    Row numberOfParties;
    Row method;
    Row kind;
    Row periodicity;
    Row term;
};

/// In the order of their registration numbers. A contract without a date of conclusion is never among them.
Query selectedContracts(const Workstation& ws, const Criteria& criteria);

struct Total {
    Sum amount;
    Sum vat;

    bool operator==(const Total&) const = default;
};

struct Totals {
    Total income;
    Total expense;
    /// Summed apart: where a side stops at the end of the range, the difference of the two is no figure.
    Total balance;
};

Totals totalsOf(const Store& db, const Query& contracts);

} // namespace tarvel::contracts
