#pragma once

#include <QString>

#include <compare>
#include <limits>
#include <optional>

namespace tarvel {

/// An exact amount in whole kopecks. Also serves other exact figures of two decimals, such as percentages.
class Money {
public:
    constexpr Money() = default;

    static constexpr Money fromKopecks(qint64 kopecks) { return Money(kopecks); }
    static constexpr Money fromRoubles(qint64 roubles) { return Money(roubles * 100); }
    /// Reads "1 234,56" or "-1234.5". Blank text is zero; a part of a kopeck is no amount.
    static std::optional<Money> parse(const QString& text);

    constexpr qint64 kopecks() const { return m_kopecks; }
    constexpr bool isZero() const { return m_kopecks == 0; }

    /// "1 234,56", as screens and reports show it.
    QString text() const;
    /// "1234.56".
    QString plain() const;

    /// This amount × numerator / denominator, with half a kopeck rounded away from zero. Zero over zero. Past the
    /// range, the end of the range.
    Money scaled(qint64 numerator, qint64 denominator) const;

    // Past the range, a sum stops at its end, far beyond what a box reads, so that a total too large is told as such
    // rather than wrap round to a figure that looks sound.
    constexpr Money operator-() const { return Money(m_kopecks == least ? most : -m_kopecks); }
    constexpr Money operator+(Money other) const
    {
        qint64 sum = 0;
        return Money(__builtin_add_overflow(m_kopecks, other.m_kopecks, &sum) ? (other.m_kopecks < 0 ? least : most)
                                                                              : sum);
    }
    constexpr Money operator-(Money other) const
    {
        qint64 difference = 0;
        return Money(__builtin_sub_overflow(m_kopecks, other.m_kopecks, &difference)
                         ? (other.m_kopecks < 0 ? most : least)
                         : difference);
    }
    constexpr Money& operator+=(Money other) { return *this = *this + other; }
    constexpr auto operator<=>(const Money&) const = default;

private:
    static constexpr qint64 most = std::numeric_limits<qint64>::max();
    static constexpr qint64 least = std::numeric_limits<qint64>::min();

    constexpr explicit Money(qint64 kopecks) : m_kopecks(kopecks) {}

    qint64 m_kopecks = 0;
};

/// A total of amounts, added exactly whatever their order. An amount at an end of the range may stand for one past it,
/// as a sum that stopped there or a figure that another program stored beyond it, and the total is then only a bound:
/// its text says no more than is true of it.
class Sum {
public:
    constexpr Sum() = default;
    constexpr Sum(Money amount) { *this += amount; }
    /// A total that an amount reading as no figure came into, as a text or a part of a kopeck that another program
    /// stored: nothing is true of it.
    static constexpr Sum undetermined()
    {
        Sum none;
        none.m_hasMost = none.m_hasLeast = true;
        return none;
    }

    /// Past the range, the end of the range.
    Money amount() const;
    /// Whether the total is the figure that `amount` gives, not a bound of it.
    bool isExact() const;
    /// Whether anything is true of it: not where an amount that reads as no figure, or amounts past both ends, came
    /// into it.
    bool isDetermined() const;
    /// "1 234,56"; a bound as "не менее 92 233 720 368 547 758,07" or "не более -92 233 720 368 547 758,08"; and
    /// "не определена" where amounts past both ends came into it.
    QString text() const;

    constexpr Sum& operator+=(Money amount)
    {
        m_kopecks += amount.kopecks();
        m_hasMost = m_hasMost || amount == Money::fromKopecks(most);
        m_hasLeast = m_hasLeast || amount == Money::fromKopecks(least);
        return *this;
    }
    constexpr Sum& operator-=(Money amount)
    {
        m_kopecks -= amount.kopecks();
        m_hasMost = m_hasMost || amount == Money::fromKopecks(least);
        m_hasLeast = m_hasLeast || amount == Money::fromKopecks(most);
        return *this;
    }
    constexpr Sum& operator+=(const Sum& other)
    {
        m_kopecks += other.m_kopecks;
        m_hasMost = m_hasMost || other.m_hasMost;
        m_hasLeast = m_hasLeast || other.m_hasLeast;
        return *this;
    }
    constexpr Sum& operator-=(const Sum& other)
    {
        m_kopecks -= other.m_kopecks;
        m_hasMost = m_hasMost || other.m_hasLeast;
        m_hasLeast = m_hasLeast || other.m_hasMost;
        return *this;
    }
    constexpr bool operator==(const Sum&) const = default;

private:
    static constexpr qint64 most = std::numeric_limits<qint64>::max();
    static constexpr qint64 least = std::numeric_limits<qint64>::min();
    // Wide enough that no count of amounts that a file holds takes the exact sum out of it.
    __extension__ using Wide = __int128;

    Wide m_kopecks = 0;
    bool m_hasMost = false; // so the true total is at least this one
    bool m_hasLeast = false; // at most
};

} // namespace tarvel
