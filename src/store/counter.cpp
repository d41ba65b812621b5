/*
 * Turns a counter's numbers into the texts that records carry and back, and describes where such
 * numbers are held. A place narrows its holders by a query, and `carried` then decides row by row,
 * because for written numbers the query may let through too much. Counters enter themselves in the
 * schema, from which the indexes for plain number fields are later derived.
 */
#include "store/counter.h"

#include "store/connection.h"
#include "store/expr.h"

namespace tarvel {

QString Composition::text(int number) const
{
    return (prefix + QString::number(number) + suffix).trimmed();
}

QString Composition::front() const
{
    // The digit shields the blanks next to the number from trimming, then goes: a prefix " No. "
    // gives "No. ", and an empty one gives nothing.
    return (prefix + u'0').trimmed().chopped(1);
}

QString Composition::back() const
{
    return (u'0' + suffix).trimmed().sliced(1);
}

std::optional<int> Composition::numberIn(const QString& text) const
{
    const QString whole = text.trimmed();
    const QString before = front();
    const QString after = back();
    // In any letter case: "вх-301" reads to a person as "ВХ-301" does.
    if (whole.size() <= before.size() + after.size() || !whole.startsWith(before, Qt::CaseInsensitive)
        || !whole.endsWith(after, Qt::CaseInsensitive))
        return std::nullopt;
    // The size test above leaves at least one character here, even where front and back would
    // overlap. With "A-" and "/B", "A-042/B" gives sliced(2, 3), which is "042".
    const QStringView digits = QStringView(whole).sliced(before.size(), whole.size() - before.size() - after.size());
    // toInt alone would also take a sign, so "A--42" would read as -42.
    if (!std::ranges::all_of(digits, [](QChar letter) { return letter >= u'0' && letter <= u'9'; }))
        return std::nullopt;
    bool isNumber = false;
    // Digits beyond the range of int, such as 2147483648, give nothing.
    const int number = digits.toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

QString HeldNumbers::Place::text(int number) const
{
    return composition.text(number);
}

Expr<int> HeldNumbers::Place::amid() const
{
    // Only the lengths of front and back are passed on, not their letters: with "A-" and "/B", the
    // 42 in "B-42/C" stands in the same position. Hence the second look by `carried`.
    return numberAmid(*written, int(composition.front().size()), int(composition.back().size()));
}

Query HeldNumbers::Place::holding(int number) const
{
    return holders.where(plain ? *plain == number : amid() == number);
}

Query HeldNumbers::Place::carrying() const
{
    // Only the front is compared here; the suffix and the digits are left to `carried`.
    return plain ? holders : holders.where(beginsWith(*written, composition.front()));
}

std::optional<int> HeldNumbers::Place::carried(const Row& holder) const
{
    if (plain)
        return holder[*plain];
    return composition.numberIn(holder[*written]);
}

std::optional<int> HeldNumbers::Stored::carried(const QString& name) const
{
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    bool isNumber = false;
    const int number = match.captured(1).toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

HeldNumbers::HeldNumbers(const Field<int>& number, const Query& holders)
{
    orIn(number, holders);
}

HeldNumbers::HeldNumbers(const Field<QString>& number, const Query& holders, const Composition& composition)
{
    orIn(number, holders, composition);
}

HeldNumbers& HeldNumbers::orIn(const Field<int>& number, const Query& holders)
{
    // Keeps the field's address, so the field must outlive this object.
    m_places.push_back({.plain = &number, .holders = holders.withDeleted()});
    return *this;
}

HeldNumbers& HeldNumbers::orIn(const Field<QString>& number, const Query& holders, const Composition& composition)
{
    m_places.push_back({.written = &number, .holders = holders.withDeleted(), .composition = composition});
    return *this;
}

HeldNumbers& HeldNumbers::orStored(const QString& folder, const QString& pattern)
{
    // Anchored, so that a longer name which merely contains a match is passed over.
    m_stored.push_back({folder, QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                                   QRegularExpression::CaseInsensitiveOption)});
    return *this;
}

HeldNumbers& HeldNumbers::orIn(const HeldNumbers& more)
{
    m_places.insert(m_places.end(), more.m_places.begin(), more.m_places.end());
    m_stored.insert(m_stored.end(), more.m_stored.begin(), more.m_stored.end());
    return *this;
}

void indexHeldNumbers(const Schema& schema)
{
    std::call_once(schema.m_heldIndexed, [&schema] {
        for (const Counter* counter : schema.counters()) {
            // Held in a variable because places() returns a reference into it, which the loop
            // needs alive.
            const HeldNumbers held = counter->numbered();
            for (const HeldNumbers::Place& place : held.places()) {
                if (!place.plain)
                    continue;
                const Table& table = place.plain->table();
                const QStringList column{quoted(place.plain->name())};
                const auto& live = table.indexes();
                // An index that begins with the column will do, whatever follows it; one that has
                // the column further on will not.
                if (std::ranges::none_of(live, [&](const IndexColumns& index) {
                        return !index.ofDeleted && index.columns.front() == column.front();
                    }))
                    table.addIndex({plainIndexName(table.name(), column), column});
                // Holders are looked up with deleted rows included, so these get an index too.
                table.addIndex({deletedIndexName(table.name(), column), column, true});
            }
        }
    });
}

Counter::Counter(const Schema& schema, const char* name, Numbered numbered, Counts counts)
    : table(schema, name, oneRow), counts(counts), pn(table, "pn", counts == Counts::NextToIssue ? 1 : 0),
      numbered(numbered)
{
    // The schema keeps this address, so the counter must stay where it was built.
    schema.m_counters.push_back(this);
}

} // namespace tarvel
