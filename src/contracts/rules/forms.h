#pragma once

#include "office/labelled_lines.h"
#include "paper/report.h"
#include "workstation/workstation.h"

namespace tarvel::contracts {

// One contract's card and approval sheet, on paper and as office documents.

/// What the card prints: the contract, and the counterparty's name as its parties give it now.
struct CardSource {
    Row contract;
    QString party;
};

Report kardog(const Workstation& ws, const CardSource& source);
office::LabelledLines cardLines(const Workstation& ws, const CardSource& source, office::Suite suite);

/// `officials` are the contract's rows of `prdls`.
Report approvalReport(const Row& contract, const std::vector<Row>& officials);
office::Document approvalDocument(const std::vector<Row>& officials);

} // namespace tarvel::contracts
