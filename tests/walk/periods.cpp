#include "walk/periods.h"

#include "data/hr.h"
#include "employees/card_pages.h"
#include "screens/record_list.h"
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

/// The periods that the date ends: more than one where it bounds several starts, as a contract's end does.
std::vector<const Period*> endedBy(const AnyField& field)
{
    std::vector<const Period*> ended;
    for (const Period* period : field.table().periods())
        if (&period->last() == &field)
            ended.push_back(period);
    return ended;
}

QString nameOf(const AnyField& date)
{
    return QString("%1: %2").arg(date.table().name(), date.name());
}

/// The employee's number in the rows of a table of the personnel file whose date this is, where the birth bounds it.
const Field<int>* boundByBirth(const AnyField& field)
{
    static const std::map<const AnyField*, const Field<int>*> bound = [] {
        std::map<const AnyField*, const Field<int>*> dates;
        for (const employees::PersonnelTable& table : employees::personnelTables())
            if (table.dates->checked)
                for (const Field<Date>* date : table.dates->lived())
                    dates.emplace(date, table.owner);
        return dates;
    }();
    const auto found = bound.find(&field);
    return found == bound.end() ? nullptr : found->second;
}

} // namespace

/// A box or a cell that a date bounds, in the record that it shows.
struct PeriodTrial::Target {
    const Field<Date>& field;
    Selection& rows;
    QString caption; // of the box or the column
    std::function<void(const QString&)> type; // types a text and leaves
};

/// The date that the target may not come before, as the refusal names it and as the trial reports it.
struct PeriodTrial::Bound {
    Date date;
    QString named; // a pattern of the refusal's words for it
    QString name; // of the bound and the target, for the trial's reports and its tally
};

PeriodTrial::PeriodTrial(Driver& user, const Store& db, std::function<void(const QString&)> report)
    : m_user(user), m_db(db), m_report(std::move(report))
{}

Action PeriodTrial::operator()(QWidget& screen, const Move& move, const QString& key)
{
    if (&m_user.screen() != &screen)
        return {};
    lookForLacked(screen);
    if (!move.field || !move.rows || !(move.box || (move.grid && move.cell.isValid())))
        return {};
    tryBeforeBirth(move, key);
    for (const Period* period : endedBy(*move.field)) {
        const Row record = move.rows->current();
        if (!record || record[period->first()].isEmpty())
            continue;
        const Bound start{record[period->first()], "«[^»]+»", nameOf(*period)};
        tryOn({period->last(), *move.rows, captionOf(move), typingOver(move)}, start, key);
        m_tried += start.name;
    }
    return {};
}

void PeriodTrial::tryBeforeBirth(const Move& move, const QString& key)
{
    const Field<int>* owner = boundByBirth(*move.field);
    const Row record = owner ? move.rows->current() : Row();
    if (!record)
        return;
    const Row employee = m_db.first(from(sotr::table).where(sotr::nfam == record[*owner] && !sotr::his));
    const Date born = employee ? employee[sotr::drosh] : Date();
    if (born.isEmpty())
        return;
    const auto& date = static_cast<const Field<Date>&>(*move.field);
    const Bound birth{born, "«Дата рождения»", nameOf(date)};
    tryOn({date, *move.rows, captionOf(move), typingOver(move)}, birth, key);
    m_triedBeforeBirth += birth.name;
}

void PeriodTrial::lookForLacked(QWidget& screen)
{
    if (m_lookedAt == &screen)
        return;
    m_lookedAt = &screen;
    // By a cast, as an editor declares no Q_OBJECT.
    for (const QWidget* widget : screen.findChildren<QWidget*>()) {
        const auto* editor = dynamic_cast<const Editor*>(widget);
        if (editor && editor->field() && isLackedByRelease(*editor))
            for (const Period* period : endedBy(*editor->field()))
                m_lacked += nameOf(*period);
    }
    for (const RecordList* list : screen.findChildren<RecordList*>())
        for (const Column& column : list->columns())
            if (column.field && boundByBirth(*column.field))
                m_shownBoundByBirth += nameOf(*column.field);
}

void PeriodTrial::tryOn(const Target& target, const Bound& bound, const QString& key)
{
    const Row record = target.rows.current();
    const Date typed = bound.date - 1;
    QWidget* const before = &m_user.screen();
    m_user.run([&] { target.type(typed.printed()); });
    QWidget& front = m_user.screen();
    const QString told = front.property("text").toString();
    if (front.objectName() != u"error") {
        m_report(QString("%1: «%2» typed before %3 %4 is taken")
                     .arg(key, typed.printed(), bound.name, bound.date.printed()));
    } else {
        // Named as the box shows it, the bound as its own box or column does, or as the schema names it.
        const QRegularExpression words("^«" + QRegularExpression::escape(target.caption) + "» "
                                       + QRegularExpression::escape(typed.printed()) + " раньше, чем " + bound.named
                                       + " " + QRegularExpression::escape(bound.date.printed()) + "\\.$");
        // One line a period, where the date typed ends more than one before its start.
        if (!std::ranges::any_of(told.split(u'\n'), [&words](const QString& line) { return line.contains(words); }))
            m_report(QString("%1: a date before %2 is refused as «%3»").arg(key, bound.name, told));
        m_user.answer(told);
    }
    if (m_db.row(target.rows.table(), record.id())[target.field] != record[target.field])
        m_report(QString("%1: %2 typed before %3 is stored").arg(key, typed.printed(), bound.name));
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

namespace tarvel::walk {

QSet<QString> datesBoundByBirth()
{
    QSet<QString> dates;
    for (const employees::PersonnelTable& table : employees::personnelTables())
        if (table.dates->checked)
            for (const Field<Date>* date : table.dates->lived())
                dates += nameOf(*date);
    return dates;
}

} // namespace tarvel::walk
