/*
 * Walks each figure held at least zero twice, by one shared loop: first to record it by field and
 * row, then to list those below zero that the record does not account for.
 */
#include "walk/figures_kept.h"

#include "data/lusam.h"

namespace tarvel::walk {
namespace {

/// Calls `look` with each figure held at least zero of each row, live or deleted.
template <class Look>
void eachFigure(const Store& db, const Look& look)
{
    for (const Table* table : wholeSchema().tables()) {
        if (table->atLeastZero().empty())
            continue;
        for (const Row& row : db.rows(from(*table).withDeleted())) {
            for (const AnyField* field : table->atLeastZero())
                look(*field, row.id(), row.value(*field));
        }
    }
}

bool isBelowZero(const Value& value)
{
    // A value of neither type gives two null pointers, and so counts as not below zero.
    const auto* whole = std::get_if<qint64>(&value);
    const auto* real = std::get_if<double>(&value);
    return (whole && *whole < 0) || (real && *real < 0);
}

} // namespace

FiguresKept::FiguresKept(const Store& db)
{
    eachFigure(db, [this](const AnyField& field, RowId row, const Value& value) {
        // Keyed by the field's address, so both passes must meet the same field objects.
        m_before[{&field, row}] = value;
        m_held.insert(value);
    });
}

QStringList FiguresKept::belowZeroSince(const Store& db) const
{
    QStringList faults;
    eachFigure(db, [&](const AnyField& field, RowId row, const Value& value) {
        const auto before = m_before.find({&field, row});
        // With -5 held anywhere before, a new -5 in another row passes, but -6 is listed.
        const bool kept = (before != m_before.end() && before->second == value) || m_held.contains(value);
        if (!kept && isBelowZero(value))
            faults += QString("%1 of row %2 holds %3")
                          .arg(field.qualifiedName().text, QString::number(row), shownText(field.kind(), value));
    });
    return faults;
}

} // namespace tarvel::walk
