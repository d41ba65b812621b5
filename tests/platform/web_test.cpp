#include "core/error.h"
#include "platform/web.h"
#include "support/printing.h"

namespace tarvel {
namespace {

TEST(WebAddress, IsOneHttpAddressOrNothing)
{
    EXPECT_EQ(webAddress(" www.example.ru ").toString(), "http://www.example.ru");
    EXPECT_EQ(webAddress("пример.рф:8080/о-нас?a=1").toString(), "http://пример.рф:8080/о-нас?a=1");
    EXPECT_EQ(webAddress("HTTPS://example.ru/").toString(), "https://example.ru/");
    for (const char* typed : {"", "--remote-debugging-port=1", "a.ru --kiosk", "/etc/passwd", "../x", "C:\\x.exe",
                              "file:///etc/passwd", "javascript:alert(1)", "ftp://a.ru", "http://"})
        EXPECT_THROW(webAddress(typed), Error) << typed;
}

} // namespace
} // namespace tarvel
