/*
 * Checks two rules for files attached to a claim: how an attached file is named, and whether a
 * stored or typed name opens in the viewer, outside, as a link or not at all.
 */
#include "claims/rules/instances.h"
#include "support/printing.h"

#include <gtest/gtest.h>

namespace tarvel::claims {
namespace {

TEST(InstanceFiles, AreNamedForTheClaimAndOpenedOnlyWhenSafe)
{
    // The two numbers are joined by "a" after a fixed beginning, and the extension keeps its
    // letter case.
    EXPECT_EQ(attachedName(125, 40, "/home/u/scan.jpeg"), "photy125a40.jpeg");
    EXPECT_EQ(attachedName(125, 41, "C:/Сканы/scan.PDF"), "photy125a41.PDF");

    // Outer blanks are ignored. A link needs http or https and a host; other schemes and names
    // that contain a path are refused.
    const std::pair<const char*, Opening> cases[] = {
        {"", Opening::Nothing},
        {"   ", Opening::Nothing},
        {"photy125a41.PDF", Opening::Outside},
        {"photy125a42.tiff", Opening::Outside},
        {" photy125a40.jpeg ", Opening::Viewer},
        {"-x.jpg", Opening::Viewer},
        {"https://kad.example.org/card/1", Opening::Link},
        {"HTTP://kad.example.org/a.pdf", Opening::Link},
        {"https://example.org/a b.pdf", Opening::Link},
        {"scan 1.pdf", Opening::Outside},
        {"http:/nohost", Opening::Refused},
        {"https://", Opening::Refused},
        {"ftp://files.example.org/a.pdf", Opening::Refused},
        {"file:///etc/passwd", Opening::Refused},
        {"../lusam.dbc", Opening::Refused},
        {"sub/scan.pdf", Opening::Refused},
        {"C:\\Windows\\notepad.exe", Opening::Refused},
        {"..", Opening::Refused},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(openingOf(typed), expected) << typed;
}

} // namespace
} // namespace tarvel::claims
