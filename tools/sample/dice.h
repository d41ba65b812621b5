#pragma once

#include "core/money.h"

#include <QString>

#include <iterator>
#include <random>

namespace tarvel::sample {

/// Chance that falls the same way on every run.
class Dice {
public:
    Dice() = default;
    explicit Dice(unsigned seed) : m_engine(seed) {}

    /// Both bounds can come up.
    int between(int low, int high) { return low + int(m_engine() % unsigned(high - low + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    /// Whole hundreds of roubles.
    Money roubles(int low, int high) { return Money::fromRoubles(qint64(between(low / 100, high / 100)) * 100); }

    QString digits(int count)
    {
        QString text;
        while (text.size() < count)
            text += QChar(u'0' + between(0, 9));
        return text;
    }

    template <class List>
    const auto& pick(const List& list)
    {
        return list[between(0, int(std::size(list)) - 1)];
    }
    QString oneOf(std::initializer_list<const char*> texts)
    {
        return std::data(texts)[between(0, int(texts.size()) - 1)];
    }

private:
    std::mt19937 m_engine;
};

} // namespace tarvel::sample
