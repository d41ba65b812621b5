#pragma once

#include "core/release.h"
#include "office/labelled_lines.h"
#include "paper/report.h"
#include "store/row.h"

namespace tarvel::employees {

// The employee's information sheet: the same labelled lines in either office program, and two printed layouts of
// the same values, main ("karsot") and additional ("karsot1").

office::LabelledLines informationSheet(const Row& employee, office::Suite suite, Release release);

/// Over the rows that the caller has chosen, normally the employee's one working row. None gives an empty page.
Report karsot(const std::vector<Row>& employees, Release release);
Report karsot1(const std::vector<Row>& employees, Release release);

// How the sheet writes its numbers.
/// Rounded half away from zero, right-aligned in 10.
QString wholeIn10(Money amount);
QString wholeIn10(double value);
/// Two decimals, right-aligned in 20.
QString decimalsIn20(double value);
QString decimalsIn20(Money amount);
/// A stored amount, percentage or coefficient in these forms, or as the screens show it where it reads as no figure.
QString wholeIn10(const Row& row, const Field<Money>& amount);
QString decimalsIn20(const Row& row, const Field<Money>& amount);
QString wholeIn10(const Row& row, const Field<double>& figure);
QString decimalsIn20(const Row& row, const Field<double>& figure);
/// "1,50": the whole part, a comma and the hundredths.
QString coefficient(double value);
QString coefficient(const Row& row, const Field<double>& figure);
/// Whether a form writes the coefficient at all: one above zero, or one that reads as no figure, shown as stored.
bool hasCoefficient(const Row& row, const Field<double>& figure);

} // namespace tarvel::employees
