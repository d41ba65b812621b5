#pragma once

#include "office/labelled_lines.h"
#include "paper/report.h"
#include "workstation/workstation.h"

namespace tarvel::contracts {

// One contract's card and approval sheet, on paper and as office documents.

Report kardog(const Workstation& ws, const Row& contract);
office::LabelledLines cardLines(const Workstation& ws, const Row& contract, office::Suite suite);

/// `officials` are the contract's rows of `prdls`.
Report approvalReport(const Row& contract, const std::vector<Row>& officials);
office::Document approvalDocument(const std::vector<Row>& officials);

} // namespace tarvel::contracts
