/*
 * Checks how markup becomes plain text with styled runs: known tags vanish from the text, while
 * unknown or malformed ones stay as they were typed.
 */
#include "platform/text/styled_text.h"

#include <gmock/gmock.h>

namespace VRK {
namespace {

TEST(Markup, KeepsWhatItDoesNotUnderstand) {
    // Bytes that are not valid UTF-8 come out as U+FFFD, one for the stray FF and one for the
    // cut-off C3.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a</B><br>b<br />c", "a\nb\nc"},      {"1 < 2 and <i>3 > 2", "1 < 2 and 3 > 2"},
        {"<blink>a</blink>", "<blink>a</blink>"}, {"<color=nope>a<size=big>b", "<color=nope>a<size=big>b"},
        {"a</b><>b<<b>c<b", "a<>b<c<b"},          {"a\xFF<b>\xC3", "a\uFFFD\uFFFD"},
    };
    for (const auto& [markup, shown] : cases) EXPECT_EQ(StyledText::FromMarkup(markup, {}).text, shown);
    EXPECT_EQ(StyledText::Literal("<b>a</b>", {}).text, "<b>a</b>");
}

TEST(Markup, TagsNestAndMayCloseInAnyOrder) {
    const auto text =
        StyledText::FromMarkup("<b><color=red>a</b><size=50%>b</color><sup>c</sup></size>d", {.size = 40});

    ASSERT_EQ(text.runs.size(), 4);
    const Color red{1, 0, 0};
    EXPECT_EQ(text.runs[0].style, (TextStyle{.size = 40, .weight = FontWeight::Bold, .color = red}));
    // Closing the bold leaves the red open, and 50% of the base size 40 is 20.
    EXPECT_EQ(text.runs[1].style, (TextStyle{.size = 20, .color = red}));
    // The superscript is measured against the 20 around it, not the base size.
    EXPECT_LT(text.runs[2].style.size, 20);
    EXPECT_GT(text.runs[2].style.rise, 0);
    EXPECT_EQ(text.runs[3].style, text.baseStyle);
}

} // namespace
} // namespace VRK
