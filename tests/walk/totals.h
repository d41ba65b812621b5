#pragma once

#include "store/store.h"
#include "support/driver.h"
#include "walk/moves.h"

namespace tarvel::walk {

/// Before each move that types a figure into a box or a cell whose change brings totals about, in its record
/// (`followedBy`) or beyond it (a column's `totalling`), or whose figure the schema holds to a most (`AtMost`), types
/// there the largest figure that the box takes and leaves: where a total that follows could not be shown, or the
/// figure passes its most, the refusal must name the box and call the number too large, with
/// nothing stored; where it is taken, every figure that it wrote, and every total beyond the record, must be one that
/// a box reads back. What was typed is put back, so that the walk's own move follows as it
/// would have.
class TotalsTrial {
public:
    TotalsTrial(Driver& user, const Store& db, std::function<void(const QString& fault)> report);

    /// Tries `move` on `screen`, which is in front; nothing is left to look at afterwards.
    Action operator()(QWidget& screen, const Move& move, const QString& key);

    /// The fields typed into, each by its table, and those of them whose largest figure was refused.
    const QSet<QString>& tried() const { return m_tried; }
    const QSet<QString>& refused() const { return m_refused; }

private:
    struct Target;
    void tryOn(const Target& target, const QString& key);

    Driver& m_user;
    const Store& m_db;
    const std::function<void(const QString&)> m_report;
    QSet<QString> m_tried;
    QSet<QString> m_refused;
};

} // namespace tarvel::walk
