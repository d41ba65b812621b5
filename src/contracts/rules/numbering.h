#pragma once

#include "workstation/workstation.h"

namespace tarvel::contracts {

/// The values of `prover::vid`.
enum class Scheme {
    Prefixed, // Д-57/24
    ByClassification, // 12/3-57
    ByDay, // 45/3: the third contract of 14 February
};

/// Only the card's button adds the suffix to a prefixed number.
enum class RegisteredFrom { Journal, Card };

/// Registers the current contract and logs it. Returns the notice that says why it did not, or nothing.
[[nodiscard]] std::optional<QString> registerContract(Workstation& ws, Selection& contracts, RegisteredFrom screen);

/// Another contract, whoever may see it, has the same typed `number`: `fullnom` or `nomvnu`.
/// Never, when the settings allow repeated numbers.
bool isNumberRepeated(const Workstation& ws, const Row& contract, const Field<QString>& number);

/// Corrects the last number issued by a counter whose numbers end up in the field `issued`.
/// Throws rather than let a number be issued twice.
void setCounter(Store& db, const Counter& counter, const Field<int>& issued, int value);

} // namespace tarvel::contracts
