/*
 * Brings the lengths of service up to date when the check is due, then calls `then`. A
 * recalculation is counted in the background and its result handed to `writeFrom`, which writes
 * one step and re-arms itself through the event loop. The stamp follows the last step.
 */
#include "employees/service_length.h"

#include "employees/rules/service_length.h"
#include "screens/background.h"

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
    // With 1200 rows the steps write 500, 500 and 200; in the last, 200 < 200 is false and control
    // falls through to the stamp. An empty result goes straight there too.
    if (step < rest.size()) {
        // The workspace is the timer's context, so a pending step is dropped if it is destroyed;
        // the shared pointer keeps the rows alive between steps.
        QTimer::singleShot(0, &desk.workspace, [&desk, changes, next = next + step, then] {
            attempt([&] { writeFrom(desk, changes, next, then); });
        });
        return;
    }
    stampLengthsChecked(desk);
    then();
}

} // namespace

void checkLengthsOfService(Desk& desk, const Action& then)
{
    switch (lengthCheckDue(desk)) {
    case LengthCheck::None: return then();
    case LengthCheck::Stamp: stampLengthsChecked(desk); return then();
    case LengthCheck::Recalculate:
        notice("Выполняется расчет стажа сотрудников на текущую дату...", 3);
        inBackground(
            &desk.workspace,
            [&db = desk.db, today = desk.today(), release = desk.release] { return lengthChanges(db, today, release); },
            [&desk, then](LengthChanges changes) {
                writeFrom(desk, std::make_shared<const LengthChanges>(std::move(changes)), 0, then);
            });
    }
}

} // namespace tarvel::employees
