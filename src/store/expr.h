#pragma once

#include "store/id_set.h"
#include "store/value.h"

#include <QStringList>

#include <initializer_list>
#include <type_traits>
#include <vector>

namespace tarvel {

/// What a placeholder stands for: a value, or a whole set of row ids.
using Bound = std::variant<Value, IdSet>;

/// A piece of SQL with the values of its placeholders. Only this layer writes the text.
struct Sql {
    QString text;
    std::vector<Bound> values;

    static Sql bound(Bound value) { return {"?", {std::move(value)}}; }
    /// Puts `parts` in the places of %1 … %9.
    static Sql compose(const char* pattern, std::initializer_list<Sql> parts);

    Sql& operator+=(const Sql& more);
    bool operator==(const Sql&) const = default;
};

/// Something of type T that the container works out for each row: a field, or a function of fields.
template <class T>
class Expr {
public:
    explicit Expr(Sql sql) : m_sql(std::move(sql)) {}

    const Sql& sql() const { return m_sql; }

private:
    Sql m_sql;
};

/// A condition on rows. A logical field is one as it stands.
using Filter = Expr<bool>;

Filter everyRow();
Filter noRow();
/// The filter is `everyRow()`.
bool passesAll(const Filter& filter);
/// The filter is `noRow()`.
bool passesNone(const Filter& filter);
Filter operator&&(const Filter& left, const Filter& right);
Filter operator||(const Filter& left, const Filter& right);
Filter operator!(const Filter& filter);

// Comparisons are exact, and compile only between like types.
#define TARVEL_COMPARISON(op)                                                                                          \
    template <class T>                                                                                                 \
    Filter operator op(const Expr<T>& left, const Expr<T>& right)                                                      \
    {                                                                                                                  \
        return Filter(Sql::compose("(%1 " #op " %2)", {left.sql(), right.sql()}));                                     \
    }                                                                                                                  \
    template <class T>                                                                                                 \
    Filter operator op(const Expr<T>& left, const std::type_identity_t<T>& right)                                      \
    {                                                                                                                  \
        return Filter(Sql::compose("(%1 " #op " %2)", {left.sql(), Sql::bound(toValue(right))}));                      \
    }
TARVEL_COMPARISON(==)
TARVEL_COMPARISON(!=)
TARVEL_COMPARISON(<)
TARVEL_COMPARISON(<=)
TARVEL_COMPARISON(>)
TARVEL_COMPARISON(>=)
#undef TARVEL_COMPARISON

// A stored date is compared as a row reads it (`Date::fromIso`): what another program stored there that is no date in
// the file's form counts as the empty date, before every day. The stored text is compared first, so that an index
// still serves a range.
Filter operator==(const Expr<Date>& left, Date right);
Filter operator!=(const Expr<Date>& left, Date right);
Filter operator<(const Expr<Date>& left, Date right);
Filter operator<=(const Expr<Date>& left, Date right);
Filter operator>(const Expr<Date>& left, Date right);
Filter operator>=(const Expr<Date>& left, Date right);
Filter operator==(const Expr<Date>& left, const Expr<Date>& right);
Filter operator!=(const Expr<Date>& left, const Expr<Date>& right);
Filter operator<(const Expr<Date>& left, const Expr<Date>& right);
Filter operator<=(const Expr<Date>& left, const Expr<Date>& right);
Filter operator>(const Expr<Date>& left, const Expr<Date>& right);
Filter operator>=(const Expr<Date>& left, const Expr<Date>& right);

/// Both bounds belong to the range.
template <class T>
Filter between(const Expr<T>& expr, const std::type_identity_t<T>& from, const std::type_identity_t<T>& to)
{
    return expr >= from && expr <= to;
}

/// As `between`, but a blank bound (the empty date, zero) is no bound.
template <class T>
Filter within(const Expr<T>& expr, const std::type_identity_t<T>& from, const std::type_identity_t<T>& to)
{
    return (from == T() ? everyRow() : expr >= from) && (to == T() ? everyRow() : expr <= to);
}

Filter between(const Expr<Date>& expr, Date from, Date to);
Filter within(const Expr<Date>& expr, Date from, Date to);
/// As `within`, but where a bound is given the empty date lies outside the range.
Filter datedWithin(const Expr<Date>& expr, Date from, Date to);

Filter isOneOf(const Expr<int>& expr, const std::vector<int>& numbers);
/// Whole and case-sensitive, as stored: a plain comparison, which an index can serve.
Filter isOneOf(const Expr<QString>& expr, const QStringList& texts);

/// The amount in the rows that pass the filter, and zero in the others.
Expr<Money> onlyWhere(const Filter& filter, const Expr<Money>& amount);
/// The amount where `plus` holds, less it where `minus` does, else nothing: summed, a balance exact where the sum of
/// either side alone would stop at the end of the range.
Expr<Money> balanceOf(const Filter& plus, const Filter& minus, const Expr<Money>& amount);

// Searches ignore letter case and the blanks around `text`.

/// An empty text is contained in nothing.
Filter contains(const Expr<QString>& expr, const QString& text);
/// As `contains`, but an empty text sets no condition.
Filter containsIfGiven(const Expr<QString>& expr, const QString& text);
/// The reverse of `contains`: the field is not blank and occurs in the text.
Filter occursIn(const Expr<QString>& expr, const QString& text);
/// Everything begins with the empty text.
Filter beginsWith(const Expr<QString>& expr, const QString& text);
Filter equalsInAnyCase(const Expr<QString>& expr, const QString& text);

/// Whole and case-sensitive, with the blanks around both sides dropped: how names and keys are compared.
Filter sameName(const Expr<QString>& expr, const QString& name);
/// The field holds the text, letter case counting; an empty text sets no condition.
Filter holdsExactly(const Expr<QString>& expr, const QString& text);
/// As `beginsWith`, but letter case counts.
Filter beginsExactlyWith(const Expr<QString>& expr, const QString& text);
/// The value and the text agree over the length of the shorter of the two, letter case counting: "Ив" finds
/// "Иванов", "Иванова" finds "Иванов" too, any text finds an empty value, and the empty text every row.
Filter agreesAtStart(const Expr<QString>& expr, const QString& text);

Filter isEmpty(const Expr<QString>& expr);
Filter isEmpty(const Expr<Date>& expr);
Filter inYear(const Expr<Date>& expr, int year);
Filter inMonth(const Expr<Date>& expr, int year, int month);
/// The year, written as digits, begins with those of `year`: 2025 is that year, 202 the years 2020 to 2029. Nothing
/// has the year 0.
Filter yearBegins(const Expr<Date>& expr, int year);

Expr<QString> trimmed(const Expr<QString>& expr);
Expr<QString> upperCase(const Expr<QString>& expr);
Expr<QString> operator+(const Expr<QString>& left, const Expr<QString>& right);
Expr<QString> operator+(const Expr<QString>& left, const QString& right);
Expr<int> lengthOf(const Expr<QString>& expr);
/// The number that the text begins with, or 0.
Expr<int> asNumber(const Expr<QString>& expr);
/// The number that the trimmed text begins with once `front` and `back` characters are dropped from its ends, or 0
/// where what is left is empty or begins with neither a digit nor a minus.
Expr<int> numberAmid(const Expr<QString>& expr, int front, int back);
Expr<QString> asText(const Expr<int>& expr);
/// dd.mm.yyyy hh:mm:ss.
Expr<QString> asText(const Expr<QDateTime>& expr);
Expr<Date> dateOf(const Expr<QDateTime>& expr);
Expr<int> yearOf(const Expr<Date>& expr);
Expr<int> dayOf(const Expr<Date>& expr);
/// "mm-dd", which sorts as the days of a year do; the empty date gives the empty text.
Expr<QString> monthAndDayOf(const Expr<Date>& expr);
/// The empty date stays empty.
Expr<Date> plusDays(const Expr<Date>& expr, const Expr<int>& days);

} // namespace tarvel
