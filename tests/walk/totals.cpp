#include "walk/totals.h"

#include "support/input.h"
#include "ui/editor.h"
#include "ui/grid.h"
#include "walk/moves.h"

#include <QRegularExpression>
#include <QTest>

namespace tarvel::walk {
namespace {

/// The largest figure that a box of the kind reads, or nothing for a kind that is no figure.
QString largestOf(Kind kind)
{
    switch (kind) {
    case Kind::Amount:
    case Kind::Real: return "99999999999999";
    case Kind::Number: return "2147483647";
    default: return {};
    }
}

/// The figures of `after` that differ from `before` and that no box could read back.
QStringList unreadable(const Row& before, const Row& after)
{
    QStringList fields;
    for (const Assignment& now : after.allValues()) {
        if (now.value != before.value(*now.field) && !fitsABox(now.field->kind(), now.value))
            fields += now.field->name() + " " + shownText(now.field->kind(), now.value);
    }
    return fields;
}

/// The totals of `shown` that `after` leaves past what a box shows, where `before` did not.
QStringList unshown(const std::vector<ShownTotal>& shown, const Row& before, const Row& after)
{
    QStringList totals;
    for (const ShownTotal& total : shown) {
        const Value figure = total.figure(after);
        if (!fitsABox(total.kind, figure) && fitsABox(total.kind, total.figure(before)))
            totals += total.caption + " " + shownText(total.kind, figure);
    }
    return totals;
}

} // namespace

/// A box or a cell whose change brings totals about, in the record that it shows.
struct TotalsTrial::Target {
    const AnyField& field;
    Selection& rows;
    QString caption; // of the box or the column
    std::function<void(const QString&)> type; // types a text and leaves
    std::vector<ShownTotal> shown; // worked out beyond the record, as a grid's column declares them
};

TotalsTrial::TotalsTrial(Driver& user, const Store& db, std::function<void(const QString&)> report)
    : m_user(user), m_db(db), m_report(std::move(report))
{}

Action TotalsTrial::operator()(QWidget& screen, const Move& move, const QString& key)
{
    if (&m_user.screen() != &screen)
        return {};
    const Editor* editor = around<Editor>(move.box);
    const Column* column =
        !editor && move.grid && move.cell.isValid() ? &move.grid->columns()[move.cell.column()] : nullptr;
    const std::vector<Totals> none;
    const std::vector<Totals>& totals = editor ? editor->totals() : column ? column->totals : none;
    const std::vector<ShownTotal> shown = column ? column->shownTotals : std::vector<ShownTotal>();
    const bool hasMost = move.field && move.field->table().mostOf(*move.field);
    if (move.field && move.rows && !(totals.empty() && shown.empty() && !hasMost) && !(editor && editor->isReadOnly()))
        tryOn({*move.field, *move.rows, captionOf(move), typingOver(move), shown}, key);
    return {};
}

void TotalsTrial::tryOn(const Target& target, const QString& key)
{
    const Row record = target.rows.current();
    const QString typed = largestOf(target.field.kind());
    if (!record || typed.isEmpty())
        return;
    const QString name = target.field.table().name() + '.' + target.field.name();
    QWidget* const before = &m_user.screen();
    m_user.run([&] { target.type(typed); });
    m_tried += name;
    QWidget& front = m_user.screen();
    const Row stored = m_db.row(target.rows.table(), record.id());
    if (front.objectName() == u"error") {
        const QString told = front.property("text").toString();
        // A figure declared to have a most is refused past it before any total is worked out.
        const std::optional<double> most = target.field.table().mostOf(target.field);
        const QString pastMost = most ? "|больше " + QRegularExpression::escape(shownText(Kind::Real, *most)) : "";
        const QRegularExpression words(
            "^«" + QRegularExpression::escape(target.caption) + "» (?:"
            + QRegularExpression::escape(shownText(target.field.kind(), *parseValue(target.field.kind(), typed)))
            + " даёт .+" + pastMost + "): слишком большое число\\.$");
        if (!told.contains(words))
            m_report(QString("%1: the largest figure is refused as «%2»").arg(key, told));
        else
            m_refused += name;
        m_user.answer(told);
        if (!(stored == record))
            m_report(QString("%1: «%2» refused, and the record written").arg(key, typed));
    } else if (const QStringList unfit = unreadable(record, stored) + unshown(target.shown, record, stored);
               !unfit.isEmpty()) {
        m_report(QString("%1: «%2» taken, and it wrote what no box reads: %3").arg(key, typed, unfit.join(", ")));
    }
    // As the entering trial: the box or cell holds what was refused, which is given up.
    if (&m_user.screen() == before)
        m_user.run(giveUpTyped);
}

} // namespace tarvel::walk
