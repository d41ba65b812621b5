#include "employees/staff/service_length.h"

#include "data/hr.h"
#include "data/hr_record.h"
#include "employees/staff/rules/service_length.h"

#include <QTimer>

namespace tarvel::employees {

namespace {

/// Rows written in one turn of the event loop: well under a tenth of a second.
constexpr size_t rowsInAStep = 500;

void writeFrom(Desk& desk, std::shared_ptr<const LengthChanges> changes, size_t next, const Action& then)
{
    const std::span<const LengthChange> rest = std::span(changes->rows).subspan(next);
    const size_t step = std::min(rest.size(), rowsInAStep);
    writeLengths(desk.db, rest.first(step));
    if (step < rest.size()) {
        QTimer::singleShot(0, &desk.workspace, [&desk, changes, next = next + step, then] {
            attempt([&] { writeFrom(desk, changes, next, then); });
        });
        return;
    }
    stampLengthsChecked(desk);
    // The journal opens in a turn of its own.
    QTimer::singleShot(0, &desk.workspace, [then] { attempt(then); });
}

Ahead<LengthChanges> reckoning(Desk& desk)
{
    return {
        &desk.workspace, desk.db, Ahead<LengthChanges>::anyOf({&sotr::table, &intsta::table}),
        [&db = desk.db, today = desk.today(), release = desk.release] { return lengthChanges(db, today, release); }};
}

} // namespace

LengthsCheck::LengthsCheck(Desk& desk) : m_desk(desk), m_day(desk.today())
{
    if (lengthCheckLikely(desk) == LengthCheck::Recalculate)
        m_changes.emplace(reckoning(desk));
}

void LengthsCheck::finish(const Action& then)
{
    switch (lengthCheckDue(m_desk)) {
    case LengthCheck::None: return then();
    case LengthCheck::Stamp: stampLengthsChecked(m_desk); return then();
    case LengthCheck::Recalculate:
        notice("Выполняется расчет стажа сотрудников на текущую дату...", 3);
        if (!m_changes || m_day != m_desk.today())
            m_changes.emplace(reckoning(m_desk));
        m_changes->take([&desk = m_desk, then](LengthChanges changes) {
            writeFrom(desk, std::make_shared<const LengthChanges>(std::move(changes)), 0, then);
        });
    }
}

} // namespace tarvel::employees
