#include "walk/periods.h"

#include "support/input.h"
#include "ui/editor.h"
#include "ui/layout.h"

#include <QRegularExpression>
#include <QTest>

namespace tarvel::walk {
namespace {

QString nameOf(const Period& period)
{
    return QString("%1: %2 – %3").arg(period.first().table().name(), period.first().name(), period.last().name());
}

const Period* endedBy(const AnyField& field)
{
    const std::vector<const Period*>& periods = field.table().periods();
    const auto found =
        std::ranges::find(periods, &field, [](const Period* period) -> const AnyField* { return &period->last(); });
    return found == periods.end() ? nullptr : *found;
}

} // namespace

/// A box or a cell that ends a period, in the record that it shows.
struct PeriodTrial::Target {
    const Period& period;
    Selection& rows;
    QString caption; // of the box or the column
    std::function<void(const QString&)> type; // types a text and leaves
};

PeriodTrial::PeriodTrial(Driver& user, const Store& db, std::function<void(const QString&)> report)
    : m_user(user), m_db(db), m_report(std::move(report))
{}

Action PeriodTrial::operator()(QWidget& screen, const Move& move, const QString& key)
{
    if (&m_user.screen() != &screen)
        return {};
    lookForLacked(screen);
    const Period* period = move.field && move.rows ? endedBy(*move.field) : nullptr;
    if (!period)
        return {};
    if (move.box || (move.grid && move.cell.isValid()))
        tryOn({*period, *move.rows, captionOf(move), typingOver(move)}, key);
    return {};
}

void PeriodTrial::lookForLacked(QWidget& screen)
{
    if (m_lookedAt == &screen)
        return;
    m_lookedAt = &screen;
    // By a cast, as an editor declares no Q_OBJECT.
    for (const QWidget* widget : screen.findChildren<QWidget*>()) {
        const auto* editor = dynamic_cast<const Editor*>(widget);
        const Period* period = editor && editor->field() ? endedBy(*editor->field()) : nullptr;
        if (period && isLackedByRelease(*editor))
            m_lacked += nameOf(*period);
    }
}

void PeriodTrial::tryOn(const Target& target, const QString& key)
{
    const Row record = target.rows.current();
    const Date start = record[target.period.first()];
    if (!record || start.isEmpty())
        return;
    const Date typed = start - 1;
    QWidget* const before = &m_user.screen();
    m_user.run([&] { target.type(typed.printed()); });
    QWidget& front = m_user.screen();
    const QString told = front.property("text").toString();
    if (front.objectName() != u"error") {
        m_report(QString("%1: «%2» typed before «%3» %4 is taken")
                     .arg(key, typed.printed(), target.period.first().name(), start.printed()));
    } else {
        // Named as the box shows it, the start as its own box or column does, or as the schema names it.
        const QRegularExpression words("^«" + QRegularExpression::escape(target.caption) + "» "
                                       + QRegularExpression::escape(typed.printed()) + " раньше, чем «[^»]+» "
                                       + QRegularExpression::escape(start.printed()) + "\\.$");
        if (!told.contains(words))
            m_report(QString("%1: a period's end before its start is refused as «%2»").arg(key, told));
        m_user.answer(told);
    }
    if (m_db.row(target.rows.table(), record.id())[target.period.last()] != record[target.period.last()])
        m_report(QString("%1: the end %2 typed before the start is stored").arg(key, typed.printed()));
    m_tried += nameOf(target.period);
    // As the entering trial: the box or cell holds what was refused, which is given up.
    if (&m_user.screen() == before)
        m_user.run(giveUpTyped);
}

QSet<QString> declaredPeriods(const Schema& schema)
{
    QSet<QString> periods;
    for (const Table* table : schema.tables())
        for (const Period* period : table->periods())
            periods += nameOf(*period);
    return periods;
}

} // namespace tarvel::walk
