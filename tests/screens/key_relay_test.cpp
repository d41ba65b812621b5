#include "ui/key_relay.h"

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstring>
#include <optional>

// The keys that the display server sends to the window behind a notice before it has taken the keyboard.

namespace tarvel {
namespace {

constexpr std::uint32_t notice = 7;
constexpr std::uint32_t behind = 3;

DisplayKey key(char typed, std::uint32_t window, bool synthetic = false, std::uint32_t time = 0)
{
    xcb_key_press_event_t event{};
    event.time = time;
    event.response_type = XCB_KEY_PRESS | (synthetic ? 0x80 : 0);
    event.detail = std::uint8_t(typed);
    event.event = window;
    event.child = 99;
    DisplayKey key;
    std::memcpy(key.bytes.data(), &event, sizeof event);
    return key;
}

char typedOn(const DisplayKey& key)
{
    return char(key.bytes[1]);
}

/// One step: a key that the server sends, or the notice's taking the keyboard (`typed` 0), and what the relay then
/// does: takes the key or not, and what it sends, each as its letter and the window sent to.
struct Step {
    char typed;
    std::uint32_t window = notice;
    bool synthetic = false;
    bool hasKeyboard = false;
    bool takes = false;
    QString sent;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    QString sentAtTheEnd; // as the notice closes
};

QString said(char typed, std::uint32_t window)
{
    return QString(QChar(typed)) + (window == notice ? "→n " : "→b ");
}

TEST(KeyRelay, SendsTheKeysTypedBehindANoticeToItOnceItHasTheKeyboardInTheOrderTyped)
{
    const Case cases[] = {
        {"typed once it has the keyboard", {{'a', notice, false, true}, {'b', notice, false, true}}, ""},
        {"typed behind before",
         {{'a', behind, false, false, true},
          {'b', behind, false, false, true},
          {0, notice, false, true, false, "a→n b→n "},
          {'a', notice, true, true},
          {'b', notice, true, true}},
         ""},
        {"typed behind with the keyboard come: at once",
         {{'a', behind, false, true, true, "a→n "}, {'a', notice, true, true}},
         ""},
        {"typed into it while those before are on their way",
         {{'a', behind, false, false, true},
          {0, notice, false, true, false, "a→n "},
          {'b', notice, false, true, true},
          {'a', notice, true, true, false, "b→n "},
          {'b', notice, true, true},
          {'c', notice, false, true}},
         ""},
        {"never taken: back where typed",
         {{'a', behind, false, false, true}, {'b', behind, false, false, true}},
         "a→b b→b "},
        {"sent by another program", {{'a', behind, true, false}, {'b', notice, true, false}}, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        QString sent;
        std::optional<KeyRelay> relay(std::in_place, notice, [&](const DisplayKey& key) {
            sent += said(typedOn(key), key.window());
            EXPECT_TRUE(key.window() == notice || key.window() == behind);
        });
        for (const Step& step : test.steps) {
            sent.clear();
            if (step.typed == 0)
                relay->noticeHasKeyboard();
            else
                EXPECT_EQ(relay->takes(key(step.typed, step.window, step.synthetic), step.hasKeyboard), step.takes)
                    << step.typed;
            EXPECT_EQ(sent, step.sent) << step.typed;
        }
        sent.clear();
        relay.reset();
        EXPECT_EQ(sent, test.sentAtTheEnd);
    }
}

// The keeping of keys asks where each that came to the notice was typed: the relay tells the window of each that it
// sent on, once, and nothing of one typed into the notice itself.
TEST(KeyRelay, TellsTheWindowThatEachKeySentOnWasTypedInto)
{
    constexpr std::uint32_t beside = 5;
    KeyRelay relay(notice, [](const DisplayKey&) {});
    EXPECT_TRUE(relay.takes(key('a', behind, false, 10), false));
    EXPECT_TRUE(relay.takes(key('a', beside, false, 11), false)); // after a click there
    relay.noticeHasKeyboard();
    EXPECT_FALSE(relay.takes(key('a', notice, true, 10), true)); // back as sent
    EXPECT_FALSE(relay.takes(key('a', notice, true, 11), true));
    EXPECT_FALSE(relay.takes(key('b', notice, false, 12), true));
    EXPECT_EQ(relay.typedInto(11, 'a'), beside);
    EXPECT_EQ(relay.typedInto(10, 'a'), behind);
    EXPECT_EQ(relay.typedInto(10, 'a'), 0u) << "once";
    EXPECT_EQ(relay.typedInto(12, 'b'), 0u) << "typed into the notice";
}

} // namespace
} // namespace tarvel
