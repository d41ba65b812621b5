/*
 * Builds SQL fragments for row conditions and computed values, and runs none of them. Nearly all
 * the functions fill a numbered pattern from fragments their arguments already hold, so nested
 * calls grow one expression whose bound values stay in the order of its question marks. Plain
 * filters that pass all rows or none are the bare texts 1 and 0, and later steps recognise them by
 * that text. Patterns also call functions that SQLite does not have built in, such as stripped,
 * capitals and isdate, so a connection must register them before it runs the result.
 */
#include "store/expr.h"

namespace tarvel {

namespace {

// T is the caller's promise about what the pattern yields; nothing checks it against the SQL.
template <class T>
Expr<T> of(const char* pattern, std::initializer_list<Sql> parts)
{
    return Expr<T>(Sql::compose(pattern, parts));
}

Sql searched(const QString& text)
{
    return Sql::bound(text.trimmed());
}

} // namespace

// A part named twice in the pattern has its values appended twice, matching its repeated question
// marks. The digit after % must not exceed the number of parts, as the index is not checked. A %
// before anything else is copied, which lets strftime formats through.
Sql Sql::compose(const char* pattern, std::initializer_list<Sql> parts)
{
    Sql sql;
    for (const char* at = pattern; *at; ++at) {
        if (at[0] == '%' && at[1] >= '1' && at[1] <= '9')
            sql += std::data(parts)[*++at - '1'];
        else
            sql.text += QLatin1Char(*at);
    }
    return sql;
}

Sql& Sql::operator+=(const Sql& more)
{
    text += more.text;
    values.insert(values.end(), more.values.begin(), more.values.end());
    return *this;
}

// Compares the text alone: a bound value reads as "?", so it cannot be mistaken for the constant.
bool passesAll(const Filter& filter)
{
    return filter.sql().text == u"1";
}

bool passesNone(const Filter& filter)
{
    return filter.sql().text == u"0";
}

Filter everyRow()
{
    return Filter({"1"});
}

Filter noRow()
{
    return Filter({"0"});
}

// Only the filter that passes everything is folded away, so conditions can be chained from it
// without leaving a trace. A filter that passes nothing stays inside "(0 AND …)", which passesNone
// does not recognise.
Filter operator&&(const Filter& left, const Filter& right)
{
    if (passesAll(left))
        return right;
    return passesAll(right) ? left : of<bool>("(%1 AND %2)", {left.sql(), right.sql()});
}

Filter operator||(const Filter& left, const Filter& right)
{
    return of<bool>("(%1 OR %2)", {left.sql(), right.sql()});
}

Filter operator!(const Filter& filter)
{
    return of<bool>("(NOT %1)", {filter.sql()});
}

namespace {

template <class T, class List>
Filter isOneOfList(const Expr<T>& expr, const List& values)
{
    Sql list;
    // Three values give "?, ?, ?". No values give "IN ()", which SQLite accepts and which holds
    // for no row.
    for (const auto& value : values)
        list += {list.text.isEmpty() ? "?" : ", ?", {toValue(value)}};
    return of<bool>("(%1 IN (%2))", {expr.sql(), list});
}

} // namespace

Filter isOneOf(const Expr<int>& expr, const std::vector<int>& numbers)
{
    return isOneOfList(expr, numbers);
}

Filter isOneOf(const Expr<QString>& expr, const QStringList& texts)
{
    return isOneOfList(expr, texts);
}

Expr<Money> onlyWhere(const Filter& filter, const Expr<Money>& amount)
{
    return of<Money>("iif(%1, %2, 0)", {filter.sql(), amount.sql()});
}

// The plus condition is tested first, so a row that meets both counts as plus.
Expr<Money> balanceOf(const Filter& plus, const Filter& minus, const Expr<Money>& amount)
{
    return of<Money>("iif(%1, %3, iif(%2, negated(%3), 0))", {plus.sql(), minus.sql(), amount.sql()});
}

Filter contains(const Expr<QString>& expr, const QString& text)
{
    return of<bool>("contains(%1, %2)", {expr.sql(), searched(text)});
}

Filter containsIfGiven(const Expr<QString>& expr, const QString& text)
{
    // Tested after trimming, since a text of blanks alone would otherwise be searched for as the
    // empty text and find nothing.
    return text.trimmed().isEmpty() ? everyRow() : contains(expr, text);
}

Filter occursIn(const Expr<QString>& expr, const QString& text)
{
    return of<bool>("contains(%2, stripped(%1))", {expr.sql(), searched(text)});
}

Filter beginsWith(const Expr<QString>& expr, const QString& text)
{
    return of<bool>("begins(stripped(%1), %2)", {expr.sql(), searched(text)});
}

Filter equalsInAnyCase(const Expr<QString>& expr, const QString& text)
{
    // The two sides are capitalised in different places, the field by the SQL function and the
    // text by Qt, so both must map letters alike.
    return upperCase(trimmed(expr)) == text.trimmed().toUpper();
}

Filter sameName(const Expr<QString>& expr, const QString& name)
{
    return trimmed(expr) == name.trimmed();
}

// Unlike the other searches, this one keeps the blanks around the text, so they must match too.
Filter holdsExactly(const Expr<QString>& expr, const QString& text)
{
    if (text.isEmpty())
        return everyRow();
    return of<bool>("(instr(%1, %2) > 0)", {expr.sql(), Sql::bound(text)});
}

Filter beginsExactlyWith(const Expr<QString>& expr, const QString& text)
{
    return of<bool>("(instr(stripped(%1), %2) = 1)", {expr.sql(), Sql::bound(text.trimmed())});
}

Filter agreesAtStart(const Expr<QString>& expr, const QString& text)
{
    // Each side is cut to the other's length. With "Иванов" stored and "Иванова" given, the field
    // is cut to 7 characters and stays whole, the text is cut to 6, and the two are equal.
    return of<bool>("(substr(stripped(%1), 1, length(%2)) = substr(%2, 1, length(stripped(%1))))",
                    {expr.sql(), Sql::bound(text.trimmed())});
}

Filter isEmpty(const Expr<QString>& expr)
{
    return trimmed(expr) == QString();
}

namespace {

Sql dateBound(Date date)
{
    return Sql::bound(toValue(date));
}

/// The date as a row reads it.
Sql readDate(const Expr<Date>& expr)
{
    return Sql::compose("iif(isdate(%1), %1, '')", {expr.sql()});
}

/// A day from `from` on, to `to` or before it: a value that reads as no date lies before both.
Filter daysFrom(const Expr<Date>& expr, Date from, Date to, bool toIncluded)
{
    const char* pattern =
        toIncluded ? "(%1 >= %2 AND %1 <= %3 AND isdate(%1))" : "(%1 >= %2 AND %1 < %3 AND isdate(%1))";
    return of<bool>(pattern, {expr.sql(), dateBound(from), dateBound(to)});
}

} // namespace

Filter operator==(const Expr<Date>& left, Date right)
{
    // An equal value is itself a date, so only the empty case needs isdate.
    return right.isEmpty() ? of<bool>("(NOT isdate(%1))", {left.sql()})
                           : of<bool>("(%1 = %2)", {left.sql(), dateBound(right)});
}

Filter operator!=(const Expr<Date>& left, Date right)
{
    return right.isEmpty() ? of<bool>("isdate(%1)", {left.sql()})
                           : of<bool>("(%1 <> %2)", {left.sql(), dateBound(right)});
}

Filter operator<(const Expr<Date>& left, Date right)
{
    // Stored text such as "zzz" sorts after any date but counts as empty, so the second test
    // brings it back in. The greater-than comparisons shut it out with isdate instead.
    return right.isEmpty() ? noRow() : of<bool>("(%1 < %2 OR NOT isdate(%1))", {left.sql(), dateBound(right)});
}

Filter operator<=(const Expr<Date>& left, Date right)
{
    return right.isEmpty() ? left == right : of<bool>("(%1 <= %2 OR NOT isdate(%1))", {left.sql(), dateBound(right)});
}

Filter operator>(const Expr<Date>& left, Date right)
{
    return right.isEmpty() ? left != right : of<bool>("(%1 > %2 AND isdate(%1))", {left.sql(), dateBound(right)});
}

Filter operator>=(const Expr<Date>& left, Date right)
{
    return right.isEmpty() ? everyRow() : of<bool>("(%1 >= %2 AND isdate(%1))", {left.sql(), dateBound(right)});
}

// Both sides are converted before comparing, so two different texts that are no dates come out
// equal.
#define TARVEL_DATE_COMPARISON(op)                                                                                     \
    Filter operator op(const Expr<Date>& left, const Expr<Date>& right)                                                \
    {                                                                                                                  \
        return Filter(Sql::compose("(%1 " #op " %2)", {readDate(left), readDate(right)}));                             \
    }
TARVEL_DATE_COMPARISON(==)
TARVEL_DATE_COMPARISON(!=)
TARVEL_DATE_COMPARISON(<)
TARVEL_DATE_COMPARISON(<=)
TARVEL_DATE_COMPARISON(>)
TARVEL_DATE_COMPARISON(>=)
#undef TARVEL_DATE_COMPARISON

Filter between(const Expr<Date>& expr, Date from, Date to)
{
    // With both bounds empty this leaves just the rows without a date.
    if (from.isEmpty())
        return expr <= to;
    return to.isEmpty() ? noRow() : daysFrom(expr, from, to, true);
}

Filter within(const Expr<Date>& expr, Date from, Date to)
{
    if (from.isEmpty() || to.isEmpty())
        return expr >= from && (to.isEmpty() ? everyRow() : expr <= to);
    return between(expr, from, to);
}

Filter datedWithin(const Expr<Date>& expr, Date from, Date to)
{
    if (from.isEmpty() && to.isEmpty())
        return everyRow();
    // The plain <= lets undated rows through, so isdate is added here. A given lower bound already
    // shuts them out.
    if (from.isEmpty())
        return of<bool>("(%1 <= %2 AND isdate(%1))", {expr.sql(), dateBound(to)});
    return within(expr, from, to);
}

Filter isEmpty(const Expr<Date>& expr)
{
    return expr == Date();
}

Filter inYear(const Expr<Date>& expr, int year)
{
    const Date first(year, 1, 1);
    return first.isEmpty() ? noRow() : between(expr, first, Date(year, 12, 31)); // no year 0
}

Filter inMonth(const Expr<Date>& expr, int year, int month)
{
    const QDate first(year, month, 1);
    // The first day of the next month is left out, so no month length is needed: December 2024
    // runs from 2024-12-01 to before 2025-01-01.
    return daysFrom(expr, Date(first), Date(first.addMonths(1)), false);
}

Filter yearBegins(const Expr<Date>& expr, int year)
{
    if (year <= 0)
        return noRow();
    int first = year;
    int last = year;
    // Both ends gain a digit per pass until the first has four: 19 gives 190 and 199, then 1900
    // and 1999.
    for (; first < 1000; first *= 10)
        last = last * 10 + 9;
    return between(expr, Date(first, 1, 1), Date(last, 12, 31));
}

Expr<QString> trimmed(const Expr<QString>& expr)
{
    return of<QString>("stripped(%1)", {expr.sql()});
}

Expr<QString> upperCase(const Expr<QString>& expr)
{
    return of<QString>("capitals(%1)", {expr.sql()});
}

Expr<QString> operator+(const Expr<QString>& left, const Expr<QString>& right)
{
    return of<QString>("(%1 || %2)", {left.sql(), right.sql()});
}

Expr<QString> operator+(const Expr<QString>& left, const QString& right)
{
    return left + Expr<QString>(Sql::bound(right));
}

Expr<int> lengthOf(const Expr<QString>& expr)
{
    return of<int>("length(%1)", {expr.sql()});
}

Expr<int> asNumber(const Expr<QString>& expr)
{
    return of<int>("CAST(%1 AS INTEGER)", {expr.sql()});
}

Expr<int> numberAmid(const Expr<QString>& expr, int front, int back)
{
    const Sql text = trimmed(expr).sql();
    const Sql start = Sql::bound(toValue(front + 1));
    const Sql length = Sql::compose("(length(%1) - %2)", {text, Sql::bound(toValue(front + back))});
    const Sql middle = Sql::compose("substr(%1, %2, %3)", {text, start, length});
    // With front 2 and back 3, "AB123/24" has length 8 - 5 = 3, and the middle from character 3 is
    // "123". The length test comes first because SQLite's substr with a negative length takes
    // characters before the start. The GLOB turns away a leading blank or plus, which CAST would
    // accept.
    return of<int>("(CASE WHEN %1 > 0 AND substr(%2, 1, 1) GLOB '[0-9-]' THEN CAST(%2 AS INTEGER) ELSE 0 END)",
                   {length, middle});
}

Expr<QString> asText(const Expr<int>& expr)
{
    return of<QString>("CAST(%1 AS TEXT)", {expr.sql()});
}

Expr<QString> asText(const Expr<QDateTime>& expr)
{
    // strftime gives NULL for a value it cannot read, which coalesce turns into the empty text.
    return of<QString>("coalesce(strftime('%d.%m.%Y %H:%M:%S', %1), '')", {expr.sql()});
}

Expr<Date> dateOf(const Expr<QDateTime>& expr)
{
    return of<Date>("substr(%1, 1, 10)", {expr.sql()});
}

Expr<int> yearOf(const Expr<Date>& expr)
{
    // An empty date gives an empty piece, which CAST turns into 0.
    return of<int>("CAST(substr(%1, 1, 4) AS INTEGER)", {readDate(expr)});
}

Expr<int> dayOf(const Expr<Date>& expr)
{
    return of<int>("CAST(substr(%1, 9, 2) AS INTEGER)", {readDate(expr)});
}

Expr<QString> monthAndDayOf(const Expr<Date>& expr)
{
    return of<QString>("substr(%1, 6, 5)", {readDate(expr)});
}

Expr<Date> plusDays(const Expr<Date>& expr, const Expr<int>& days)
{
    // An empty date makes julianday NULL, and that carries through the sum to coalesce. Otherwise
    // the calendar is followed: 2024-02-28 plus 2 is 2024-03-01.
    return of<Date>("coalesce(date(julianday(%1) + %2), '')", {readDate(expr), days.sql()});
}

} // namespace tarvel
