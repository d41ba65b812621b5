#pragma once

#include "core/date.h"
#include "store/row.h"
#include "ui/report.h"

#include <optional>

namespace tarvel {

// The questions asked before an employee's personnel documents. Each returns nothing when the user cancels.

/// Whether the document is registered with a new number and a journal row, or only produced.
enum class Registration { Registered, Unregistered };

/// Before an HR order ("nopet") about `whom`.
std::optional<Registration> nopet(const QString& whom);
/// Before the labour contract ("nopet1").
std::optional<Registration> nopet1(const QString& whom);

/// The preview or the printer ("vibprint").
std::optional<Destination> vibprint();

/// The date of an order ("dappr"), proposed as `proposed`.
std::optional<Date> dappr(Date proposed);
/// The date of the dismissal order ("dappr1"), proposed as `proposed`.
std::optional<Date> dappr1(Date proposed);

/// The date of `whom`'s personal card ("vvtedat"): proposed as the hire date, or today without one, which is one
/// click away either way.
std::optional<Date> vvtedat(const QString& whom, Date hired, Date today);

/// The contract's term ("redoggi"), offering the employee's; an empty date is a contract without one, and one before
/// the hire is refused.
std::optional<Date> redoggi(const QString& whom, const Row& employee);

} // namespace tarvel
