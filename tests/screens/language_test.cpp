#include "ui/language.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <clocale>
#include <langinfo.h>

namespace tarvel {
namespace {

/// Gives back the environment's locale variables and the C library's locale as it found them.
class LocaleKept {
public:
    LocaleKept() : m_locale(std::setlocale(LC_ALL, nullptr))
    {
        for (const char* name : names)
            m_values.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    }
    ~LocaleKept()
    {
        for (size_t each = 0; each < std::size(names); ++each) {
            if (m_values[each])
                qputenv(names[each], *m_values[each]);
            else
                qunsetenv(names[each]);
        }
        std::setlocale(LC_ALL, m_locale.constData());
    }

private:
    static constexpr const char* names[] = {"LANG", "LC_ALL", "LC_TIME", "LC_MESSAGES", "LANGUAGE"};
    QByteArray m_locale;
    std::vector<std::optional<QByteArray>> m_values;
};

// The application takes the environment's locale as it starts, after the program has named its own.
TEST(Language, TheUsersEncodingStaysWhereTheMachineLacksTheLocaleNamed)
{
    const struct {
        const char* named;
        const char* dates; // the C library's, as the application then has them
    } cases[] = {{"xx_XX.UTF-8", "C.UTF-8"}, {"C.utf8", "C.utf8"}};
    for (const auto& [named, dates] : cases) {
        SCOPED_TRACE(named);
        const LocaleKept kept;
        qputenv("LC_ALL", "C.UTF-8");
        std::setlocale(LC_ALL, "C"); // as a new process begins
        preferLocale(named);
        std::setlocale(LC_ALL, "");
        EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
        EXPECT_STREQ(std::setlocale(LC_TIME, nullptr), dates);
        EXPECT_EQ(qgetenv("LC_TIME"), named) << "Qt dates by the locale named, whether the C library has it or not";
    }
}

} // namespace
} // namespace tarvel
