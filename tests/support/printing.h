#pragma once

#include "core/date.h"
#include "core/money.h"

#include <QString>

#include <gmock/gmock.h>

#include <ostream>

// Lets failing tests show our values, and match texts with them.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.left(2000).toStdString() << '"';
}

namespace tarvel {

inline void PrintTo(const Date& date, std::ostream* out)
{
    *out << date.printed().toStdString();
}

inline void PrintTo(const Money& money, std::ostream* out)
{
    *out << money.plain().toStdString();
}

MATCHER_P(Mentions, part, "mentions " + testing::PrintToString(QString(part)))
{
    return QString(arg).contains(QString(part));
}

} // namespace tarvel
