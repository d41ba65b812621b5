#include "employees/staff/service_length.h"

#include "data/hr.h"
#include "data/hr_record.h"
#include "employees/staff/rules/service_length.h"
#include "screens/background.h"

#include <QTimer>

namespace tarvel::employees {

namespace {

/// Rows written in one transaction, so that other workstations wait on each write for little.
constexpr size_t rowsInAWrite = 1000;

/// On a store of its own and a thread of its own, since each commit waits on the disk, which a busy machine holds
/// up for far longer than a turn of the event loop.
void write(Desk& desk, std::shared_ptr<const LengthChanges> changes, const Action& then)
{
    inBackground(
        &desk.workspace,
        [own = std::shared_ptr<Store>(desk.db.copies().sibling()), changes, today = desk.today()] {
            const std::span<const LengthChange> rows(changes->rows);
            try {
                for (size_t next = 0; next < rows.size(); next += rowsInAWrite)
                    writeLengths(*own, rows.subspan(next, std::min(rowsInAWrite, rows.size() - next)));
                stampLengthsChecked(*own, today);
            } catch (const Error& error) {
                return std::optional<QString>(error.message());
            }
            return std::optional<QString>();
        },
        [&desk, then](const std::optional<QString>& failure) {
            // What was written before a failure stands as well.
            desk.db.copies().tellWritten(sotr::table);
            desk.db.copies().tellWritten(ldds::table);
            if (failure)
                throw Error(*failure);
            // The journal opens in a turn of its own.
            QTimer::singleShot(0, &desk.workspace, [then] { attempt(then); });
        });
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
            write(desk, std::make_shared<const LengthChanges>(std::move(changes)), then);
        });
    }
}

} // namespace tarvel::employees
