#pragma once

#include "ui/messages.h"

#include <QObject>
#include <QStringList>

namespace tarvel {

class Editor;

/// What a sum or a number of zero is to a range: no bound, or a bound of its own, as to a search between the two.
enum class ZeroIs { Open, ABound };

/// The two boxes of a range that a prompt or a search asks, its start and its end: dates, sums or numbers. A blank
/// bound is an open end. An end before its start is refused in words that name both, in a message that waits, and the
/// prompt stays open with what was typed: a search that finds nothing, with no word, looks like a button that does
/// nothing.
class Bounds : public QObject {
public:
    /// Belongs to `from`.
    Bounds(Editor& from, Editor& to, ZeroIs zero);

    Editor& from() const { return m_from; }
    Editor& to() const { return m_to; }

    /// The buttons of the prompt that take the range, by their captions; none where it is the prompt's main one.
    const QStringList& takers() const { return m_takers; }

    /// The words of the refusal, or nothing where the range is in order.
    QString refusal() const;
    /// Throws the refusal, for a button's act.
    void require() const;
    /// `act` once the range is in order.
    Action checked(Action act) const;
    /// For a dialog's accepting button: tells the refusal, and is then false.
    bool isReady() const;

private:
    Editor& m_from;
    Editor& m_to;
    ZeroIs m_zero;
    QStringList m_takers;

    friend Bounds& bounds(Editor&, Editor&, QStringList, ZeroIs);
};

// What it returns belongs to the boxes, not to the buttons' captions passed with it, which newer compilers cannot
// tell without being told.
#if __has_cpp_attribute(gnu::no_dangling)
#define TARVEL_BOUNDS_OWNED [[gnu::no_dangling]]
#else
#define TARVEL_BOUNDS_OWNED
#endif

/// Declares the range from `from` to `to`, taken by the buttons of `takers`.
TARVEL_BOUNDS_OWNED Bounds& bounds(Editor& from, Editor& to, QStringList takers = {}, ZeroIs zero = ZeroIs::Open);

} // namespace tarvel
