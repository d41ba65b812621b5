#pragma once

#include "ui/binding.h"

namespace tarvel {

/// A counter as a settings screen shows it: a field of the current row of a binding, what the field holds, and the
/// numbers that the counter's register holds, declared as the issuing declares them.
struct CounterBox {
    const Field<int>& counter;
    Counts counts;
    QString caption;
    /// What a refusal calls the counter, where the caption does not say it alone.
    QString name = caption;
    /// Read as the counter's row stands when a value is written, with the prefix that it then gives.
    std::function<HeldNumbers(const Row& counterRow)> held;
};

/// The least value that the counter may hold so that it gives none of the held numbers again, and the highest of
/// them; the least of a counter without held numbers is 0 for the last issued and 1 for the next to issue.
struct CounterFloor {
    int least = 0;
    std::optional<HeldNumber> highest;
};
CounterFloor floorOf(const Store& db, Counts counts, const HeldNumbers& held);

/// The counter's box. It refuses, with a message, a value that would give a held number again, or one below what
/// another workstation has made of the counter since the box showed it.
Editor& counterBox(Binding& own, const CounterBox& box);

} // namespace tarvel
