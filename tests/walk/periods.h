#pragma once

#include "store/store.h"
#include "support/driver.h"
#include "walk/moves.h"

#include <QPointer>
#include <QSet>

namespace tarvel::walk {

/// Before each move that types a date into a record, where the box or cell is the end of a period of the schema
/// (`Period`) whose start the record holds, types there the day before the start and leaves: the refusal must name
/// the box and both dates, and the record must keep its end. So too where it is a date of the personnel file that
/// the employee's birth bounds, as the card's tables declare them, and the employee has a birth date: the day before
/// the birth is refused. What was typed is put back, so that the walk's own move follows as it would have. The box
/// or cell is found as the move names its field and rows.
class PeriodTrial {
public:
    PeriodTrial(Driver& user, const Store& db, std::function<void(const QString& fault)> report);

    /// Tries `move` on `screen`, which is in front; nothing is left to look at afterwards.
    Action operator()(QWidget& screen, const Move& move, const QString& key);

    /// The periods whose end has been typed before its start, each by its table and its two dates.
    const QSet<QString>& tried() const { return m_tried; }
    /// The periods whose end a window binds to a box that this release lacks (`isLackedByRelease`), named alike.
    const QSet<QString>& lacked() const { return m_lacked; }
    /// The dates of the personnel file typed before the employee's birth, each by its table and its name.
    const QSet<QString>& triedBeforeBirth() const { return m_triedBeforeBirth; }
    /// Those that a list has shown as a column, named alike.
    const QSet<QString>& shownBoundByBirth() const { return m_shownBoundByBirth; }

private:
    struct Target;
    struct Bound;
    void tryOn(const Target& target, const Bound& bound, const QString& key);
    void tryBeforeBirth(const Move& move, const QString& key);
    void lookForLacked(QWidget& screen);

    Driver& m_user;
    const Store& m_db;
    const std::function<void(const QString&)> m_report;
    QSet<QString> m_tried;
    QSet<QString> m_lacked;
    QSet<QString> m_triedBeforeBirth;
    QSet<QString> m_shownBoundByBirth;
    QPointer<QWidget> m_lookedAt;
};

/// Each period of the schema by its table and its two dates, as `PeriodTrial::tried` names it.
QSet<QString> declaredPeriods(const Schema& schema);

/// Each date of the personnel file that the employee's birth bounds, as `PeriodTrial::triedBeforeBirth` names it.
QSet<QString> datesBoundByBirth();

} // namespace tarvel::walk
