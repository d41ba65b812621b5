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

/// The registration numbers that contracts carry, deleted ones too: the counter's own in `rnomer` and, whoever
/// typed it, a registration number as the settings `prover` would write it now, for `contract` where the scheme
/// writes its classification. None is given again.
HeldNumbers heldRegistrationNumbers(const Row& settings, const Row& contract = {});

} // namespace tarvel::contracts
