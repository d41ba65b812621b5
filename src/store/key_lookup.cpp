#include "store/key_lookup.h"

#include "store/connection.h"
#include "store/russian.h"

#include <QChar>

#include <algorithm>
#include <set>

namespace tarvel {

namespace {

/// The first key that does not begin with `prefix`; an empty one where every key does.
QByteArray pastPrefix(QByteArray prefix)
{
    while (!prefix.isEmpty() && uchar(prefix.back()) == 0xff)
        prefix.chop(1);
    if (!prefix.isEmpty())
        prefix.back() = char(uchar(prefix.back()) + 1);
    return prefix;
}

/// From the first key to the first one past it.
struct KeyRange {
    QByteArray from;
    QByteArray past;
};

/// The keys that begin with a blank, as few ranges: the blanks' letters mostly stand side by side.
const std::vector<KeyRange>& blankKeys()
{
    static const std::vector<KeyRange> ranges = [] {
        std::vector<KeyRange> all;
        for (char32_t letter = 1; letter <= 0xffff; ++letter) {
            if (!QChar::isSpace(letter))
                continue;
            const QByteArray key = russianSortKey(QString(QChar(letter)));
            if (!all.empty() && all.back().past == key)
                all.back().past = pastPrefix(key);
            else
                all.push_back({key, pastPrefix(key)});
        }
        return all;
    }();
    return ranges;
}

Sql blob(const QByteArray& bytes)
{
    return {"x'" + QString::fromLatin1(bytes.toHex()) + "'"};
}

/// The rows not deleted whose key lies in the range.
Sql within(const Sql& key, const QByteArray& prefix, const KeyRange& range)
{
    return Sql::compose("%1 >= %2 AND %1 < %3", {key, blob(prefix + range.from), blob(prefix + range.past)});
}

} // namespace

Filter mayBeAnyOf(const SortKey& key, const QStringList& texts)
{
    const QString table = quoted(key.text().table().name());
    const Sql column = key.qualifiedName();
    // One search of the index for each range, which the planner keeps to as it would not to so many alternatives
    // of one condition. The index holds only the rows not deleted.
    Sql ranges;
    const auto add = [&](const Sql& range) {
        Sql arm{"SELECT _id FROM " + table + " WHERE " + table + "._deleted = 0 AND "};
        arm += range;
        ranges += Sql::compose(ranges.text.isEmpty() ? "%1" : " UNION ALL %1", {arm});
    };
    for (const KeyRange& blank : blankKeys())
        add(within(column, {}, blank));
    for (const QString& text : texts) {
        const QByteArray exact = russianSortKey(text);
        add(Sql::compose("%1 = %2", {column, blob(exact)}));
        for (const KeyRange& blank : blankKeys())
            add(within(column, exact, blank));
    }
    return Filter(Sql::compose("(%1 IN (%2))", {Sql{table + "._id"}, ranges}));
}

Filter containsOrOccursIn(const SortKey& key, const QString& text)
{
    const Sql column = key.qualifiedName();
    const Sql searched = Sql::bound(text.trimmed());
    return Filter(Sql::compose("(keycontains(%1, sortkey(%2)) OR keyoccursin(sortkey(%2), %1))", {column, searched}));
}

std::optional<Filter> occurringOnlyInGrown(const SortKey& key, const QString& before, const QString& after)
{
    constexpr size_t mostTexts = 64;
    // The text searched is the one typed without its blanks around it; that of `before` begins that of `after`.
    const QString grown = after.trimmed();
    const auto known = before.trimmed().size();
    // A row found now and not before holds a part of the text that reaches past what was typed before.
    std::set<QByteArray> keys;
    QStringList parts;
    for (auto end = known + 1; end <= grown.size(); ++end) {
        for (qsizetype start = 0; start < end; ++start) {
            const QString part = grown.mid(start, end - start);
            if (part.trimmed().size() != part.size() || !keys.insert(russianSortKey(part)).second)
                continue;
            if (keys.size() > mostTexts)
                return std::nullopt;
            parts += part;
        }
    }
    return parts.isEmpty() ? noRow() : mayBeAnyOf(key, parts);
}

} // namespace tarvel
