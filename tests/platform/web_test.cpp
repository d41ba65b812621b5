/*
 * Checks how typed text becomes a web address and what reaches the desktop when it is opened. A
 * launcher that records instead of starting programs shows the exact arguments, so that options,
 * local paths and foreign schemes can be seen to be refused.
 */
#include "core/error.h"
#include "platform/launcher.h"
#include "platform/web.h"
#include "support/printing.h"

namespace tarvel {
namespace {

/// Keeps what the desktop would be asked to open.
struct Handing : Launcher {
    void start(const QString& program, const QStringList& arguments) override
    {
        handed.emplace_back(program, arguments);
    }
    // One entry for each program that would have started, with its arguments, in order.
    std::vector<std::pair<QString, QStringList>> handed;
};

TEST(WebAddress, IsOneHttpAddressHandedOverAsOneArgumentOrNothing)
{
    // Blanks around the address go, a missing scheme becomes http, Cyrillic hosts turn into their
    // ASCII form and the rest is percent-encoded.
    const std::pair<const char*, const char*> opened[] = {
        {" www.example.ru ", "http://www.example.ru"},
        {"пример.рф:8080/о-нас?a=1", "http://xn--e1afmkfd.xn--p1ai:8080/%D0%BE-%D0%BD%D0%B0%D1%81?a=1"},
        {"HTTPS://example.ru/", "https://example.ru/"},
        {"https://example.org/a b.pdf", "https://example.org/a%20b.pdf"}, // a file's name may hold blanks
        {"example.org/отчёт за год.pdf",
         "http://example.org/%D0%BE%D1%82%D1%87%D1%91%D1%82%20%D0%B7%D0%B0%20%D0%B3%D0%BE%D0%B4.pdf"},
    };
    for (const auto& [typed, argument] : opened) {
        Handing launcher;
        launcher.open(webAddress(typed));
        // Stops the test when nothing was handed over, since the next line reads the first entry.
        ASSERT_EQ(launcher.handed.size(), 1u) << typed;
        EXPECT_EQ(launcher.handed[0].second, QStringList{argument}) << typed;
    }
    // Covers what a program could take for an option, paths of both systems, schemes other than
    // http and https, and addresses without a usable host.
    for (const char* typed : {"", "--remote-debugging-port=1", "a.ru --kiosk", "/etc/passwd", "../x", "C:\\x.exe",
                              "file:///etc/passwd", "javascript:alert(1)", "ftp://a.ru", "http://", "http:// a.ru"})
        EXPECT_THROW(webAddress(typed), Error) << typed;
}

TEST(WebAddress, AsALinkNeedsItsScheme)
{
    EXPECT_EQ(linkAddress("https://example.org/a b.pdf"), QUrl("https://example.org/a b.pdf"));
    // Without a scheme the text may just as well be a file's name, so the answer is empty rather
    // than an error.
    for (const char* typed : {"example.org", "scan 1.pdf", "photy125a41.pdf"})
        EXPECT_EQ(linkAddress(typed), std::nullopt) << typed;
}

} // namespace
} // namespace tarvel
