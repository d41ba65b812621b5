#include "store/counter.h"

#include "store/expr.h"

namespace tarvel {

QString Composition::text(int number) const
{
    return (prefix + QString::number(number) + suffix).trimmed();
}

std::optional<int> Composition::numberIn(const QString& text) const
{
    const QString whole = text.trimmed();
    // The blanks around the whole are those of the prefix's start and the suffix's end.
    const QString front = (prefix + u'0').trimmed().chopped(1);
    const QString back = (u'0' + suffix).trimmed().sliced(1);
    if (whole.size() <= front.size() + back.size() || !whole.startsWith(front) || !whole.endsWith(back))
        return std::nullopt;
    const QStringView digits = QStringView(whole).sliced(front.size(), whole.size() - front.size() - back.size());
    if (digits.front() == u'0' && digits.size() > 1)
        return std::nullopt;
    for (const QChar letter : digits)
        if (letter < u'0' || letter > u'9')
            return std::nullopt;
    bool isNumber = false;
    const int number = digits.toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

QString HeldNumbers::Place::text(int number) const
{
    return composition.text(number);
}

Query HeldNumbers::Place::holding(int number) const
{
    return plain ? holders.where(*plain == number) : holders.where(sameName(*written, text(number)));
}

Query HeldNumbers::Place::carrying() const
{
    return plain ? holders : holders.where(beginsExactlyWith(*written, composition.prefix));
}

std::optional<int> HeldNumbers::Place::carried(const Row& holder) const
{
    if (plain)
        return holder[*plain];
    return composition.numberIn(holder[*written]);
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
    m_places.push_back({.plain = &number, .holders = holders.withDeleted()});
    return *this;
}

HeldNumbers& HeldNumbers::orIn(const Field<QString>& number, const Query& holders, const Composition& composition)
{
    m_places.push_back({.written = &number, .holders = holders.withDeleted(), .composition = composition});
    return *this;
}

} // namespace tarvel
