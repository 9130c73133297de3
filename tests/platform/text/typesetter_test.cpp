/*
 * Follows a text through the typesetter: markup is shaped into glyphs, a TextLayout fits them into
 * a box, and Draw turns the layout into quads backed by an atlas. Shape and WidthOf make boxes as
 * wide as a sample text, so the tests do not depend on the font's measures. Later tests go back
 * from a point to an offset or a link, throw random input at the whole chain and look up icons.
 */
#include "platform/text/typesetter.h"

#include <random>

#include <gmock/gmock.h>

#include "platform/text/unicode.h"

namespace VRK {
namespace {

using testing::ElementsAre;

class Typesetting : public testing::Test {
protected:
    ShapedText Shape(std::string_view markup) { return typesetter.Shape(StyledText::FromMarkup(markup, {.size = 20})); }
    float WidthOf(std::string_view markup) { return PreferredSize(Shape(markup), {}).x; }

    /// The text of each line, when the lines are as wide as `ruler`.
    std::vector<std::string> LinesOf(const std::string& text, std::string_view ruler, const TextFormat& format = {}) {
        // The height of 1000 leaves the width alone to decide where lines break.
        const TextLayout layout(Shape(text), format, {0, 0, WidthOf(ruler), 1000});
        std::vector<std::string> lines(layout.Lines().size());
        std::string rest = text;
        // Goes backwards and cuts the rest at the start of each line taken, so what remains ends
        // where the line before ends. The offsets are those of the shown text, so this holds only
        // for a text without tags.
        for (std::size_t i = lines.size(); i-- > 0; rest.resize(layout.Lines()[i].begin)) {
            lines[i] = rest.substr(layout.Lines()[i].begin);
        }
        return lines;
    }

    Typesetter typesetter;
};

TEST_F(Typesetting, WrapsBetweenWordsAndSplitsOnlyThoseTooLong) {
    // The space at the break stays with the first line but does not count towards its width, or
    // the line would not fit its own ruler.
    EXPECT_THAT(LinesOf("høyre hjerte kammer", "høyre hjerte"), ElementsAre("høyre hjerte ", "kammer"));
    // A carriage return and line feed make one break, and a break at the very end opens one more,
    // empty line.
    EXPECT_THAT(LinesOf("a\r\n\nb\n", "wide"), ElementsAre("a\r\n", "\n", "b\n", ""));
    EXPECT_THAT(LinesOf("a mmmmm", "mmm"), ElementsAre("a ", "mmm", "mm"));
    // Even with no width at all a line takes one character, so the layout always gets on.
    EXPECT_THAT(LinesOf("ab", ""), ElementsAre("a", "b"));
    EXPECT_THAT(LinesOf("", ""), ElementsAre(""));
}

TEST_F(Typesetting, AnElidingTextKeepsItsWordsWhole) {
    const TextFormat eliding{.overflow = TextOverflow::Ellipsis};
    // One letter too wide, the word would be split in the default mode. Here it keeps its line and
    // is cut with an ellipsis.
    EXPECT_THAT(LinesOf("Fordøyingsorgan", "Fordøyingsorga", eliding), ElementsAre("Fordøyingsorgan"));
    EXPECT_THAT(LinesOf("Fordøyingsorgan i kroppen", "Fordøyingsorga", eliding),
                ElementsAre("Fordøyingsorgan ", "i kroppen"));
    EXPECT_THAT(LinesOf("Om fordøyingsorgan", "Om fordøying", eliding), ElementsAre("Om ", "fordøyingsorgan"));

    // The font's glyph for the ellipsis, to be recognised among the glyphs of a layout.
    const Glyph ellipsis = Shape("…").Items()[0].glyph;
    const TextLayout layout(Shape("Fordøyingsorgan i kroppen"), eliding, {0, 0, WidthOf("Fordøyingsorga"), 1000});
    // The pair holds copies of the two lines and lives as long as the names bound to it.
    const auto& [first, second] = std::pair(layout.Lines().at(0), layout.Lines().at(1));
    // The ellipsis ends the line that is too wide, not the whole text: the second line fits and
    // has none.
    EXPECT_EQ(layout.Glyphs()[first.firstGlyph + first.glyphCount - 1].glyph, ellipsis);
    EXPECT_LE(first.area.width, WidthOf("Fordøyingsorga"));
    EXPECT_NE(layout.Glyphs().back().glyph, ellipsis);
    EXPECT_FALSE(layout.IsWhole());
}

TEST_F(Typesetting, EndsInAnEllipsisInsideTheBox) {
    const ShapedText text = Shape("The human heart and its four chambers, seen from the front");
    const Glyph ellipsis = Shape("…").Items()[0].glyph;
    // The columns are the format, the height of the box and the number of lines expected. A height
    // of 5 is less than one line, yet one is kept. The limit of two lines ends in an ellipsis even
    // without the overflow being set.
    const std::tuple<TextFormat, float, int> cases[] = {
        {{.maxLines = 2}, 500, 2},
        {{.overflow = TextOverflow::Ellipsis}, 80, 3},
        {{.overflow = TextOverflow::Ellipsis}, 5, 1},
        {{.wraps = false, .overflow = TextOverflow::Ellipsis}, 500, 1},
    };
    for (const auto& [format, height, lineCount] : cases) {
        const TextLayout layout(text, format, {0, 0, 130, height});
        EXPECT_EQ(layout.Lines().size(), lineCount);
        EXPECT_EQ(layout.Glyphs().back().glyph, ellipsis);
        EXPECT_LE(layout.Lines().back().area.width, 130);
    }

    // A box of the measured size must hold the text it was measured for, with nothing elided
    // through rounding.
    const Vector2 size = PreferredSize(text, {}, 130);
    EXPECT_TRUE(TextLayout(text, {.overflow = TextOverflow::Ellipsis}, Rect::FromCorners({}, size)).IsWhole());
}

TEST_F(Typesetting, ShrinksRatherThanSplitAWord) {
    const ShapedText text = Shape("Fordøyelsessystemet");
    const Rect box{0, 0, WidthOf("Fordøyelsessystemet") * 0.78f, 200};
    // The box is 0.78 of the word's width at size 20, so the word fits at 20 * 0.78 = 15.6. Whole
    // sizes round that down to 15, and a minimum of 18 stops the shrinking before the word fits.
    EXPECT_NEAR(TextLayout(text, {.minSize = 10}, box).FontSize(), 15.6, 0.05);
    EXPECT_FLOAT_EQ(TextLayout(text, {.minSize = 10, .hasWholeSizes = true}, box).FontSize(), 15);
    EXPECT_FLOAT_EQ(TextLayout(text, {.minSize = 18}, box).FontSize(), 18);

    // Measured at the size it is drawn at: one line, not the two that the word would split into at its own size.
    const Vector2 size = PreferredSize(text, {.minSize = 10}, box.width);
    // Without a minimum size the word is split over two lines and nearly doubles the height.
    EXPECT_GT(PreferredSize(text, {}, box.width).y, size.y * 1.9f);
    EXPECT_NEAR(size.y, PreferredSize(text, {}, 999).y * 0.78f, 0.5f);
    // The measured size, used as a box, must lead back to the same font size.
    EXPECT_NEAR(TextLayout(text, {.minSize = 10}, Rect::FromCorners({}, size)).FontSize(), 15.6, 0.05);
}

TEST_F(Typesetting, EveryCaretIsFoundAgainAtItsPlace) {
    // Covers letters of several bytes, a combining ring, an empty line, a long word and a Han
    // character.
    const std::string text = "Blåbær q\u030A og\n\nmultebærsyltetøy 漢";
    // The box is centred on the origin, so text aligned to the middle has its centre at y = 0.
    const TextLayout layout(Shape(text), {HorizontalAlign::Center, VerticalAlign::Middle}, {-50, -200, 100, 400});
    EXPECT_NEAR(layout.Area().Center().y, 0, 1e-3);
    for (const std::size_t offset : Boundaries(text, TextUnit::Character)) {
        EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset).Center()), offset);
    }
    // The y axis points up: far above and to the left is the start of the text, far below and to
    // the right its end.
    EXPECT_EQ(layout.OffsetAt({-999, 999}), 0);
    EXPECT_EQ(layout.OffsetAt({999, -999}), text.size());
}

TEST_F(Typesetting, FindsTheLinkUnderAPoint) {
    const ShapedText text = Shape("See <link=\"a\">the <b>aorta</b></link> and <link=b>this");
    const TextLayout layout(text, {}, {0, 0, 500, 30});
    // The added 1 moves the point off the caret and into the character that follows it.
    const auto linkAfter = [&](std::size_t offset) { return layout.LinkAt(layout.CaretAt(offset).Center() + 1.0f); };

    EXPECT_EQ(linkAfter(0), std::nullopt);
    // In "See the aorta and this" offset 10 is in "aorta", 15 in "and" and 19 in "this". The
    // second link is never closed and runs to the end.
    EXPECT_EQ(linkAfter(10), 0);
    EXPECT_EQ(linkAfter(15), std::nullopt);
    EXPECT_EQ(linkAfter(19), 1);
    EXPECT_EQ(text.Source().links[0].id, "a");
    EXPECT_EQ(text.Source().links[0].text, "the aorta");
}

TEST_F(Typesetting, TextOnScreenMapsTexelsToWholePixels) {
    constexpr float Scale = 1024.0f / 1920;
    // The uneven origin makes sure that whole pixels come from the snapping and not from the box.
    const TextLayout layout(Shape("Øye 漢\xFF"), {}, {-33.3f, 7.7f, 500, 30});
    const auto quads = typesetter.Draw(layout, Color::White, TextRaster::OnScreen(Scale));

    // Three letters, the Han character and the replacement for the invalid byte. The space gives
    // no quad.
    ASSERT_EQ(quads.size(), 5);
    for (const GlyphQuad& quad : quads) {
        EXPECT_NEAR(quad.area.x * Scale, std::round(quad.area.x * Scale), 1e-3);
        EXPECT_NEAR(quad.area.y * Scale, std::round(quad.area.y * Scale), 1e-3);
        // A quad is as many pixels wide as its piece of the atlas has texels, so the glyphs are
        // drawn without blur.
        EXPECT_NEAR(quad.area.width * Scale, quad.uv.width * GlyphAtlas::Size, 1e-3);
    }
    EXPECT_TRUE(typesetter.Atlas().TakeChanges());
    typesetter.Draw(layout, Color::Black, TextRaster::OnScreen(Scale));
    // Another colour needs no new glyph images, so the second draw leaves the atlas as it was.
    EXPECT_FALSE(typesetter.Atlas().TakeChanges());
}

TEST_F(Typesetting, AnAtlasThatFillsUpStartsOver) {
    const TextLayout layout(Shape("ABCDEFGHIJKLMNOPQRSTUVWXYZÆØÅ"), {}, {0, 0, 900, 30});
    int restarts = 0;
    // The growing scale asks for larger images of the same 29 letters in each round, until the
    // atlas has no space left.
    for (float scale = 4; scale < 6.4f; scale += 0.05f) {
        // Called before Draw, so that a restart cannot take away the images of quads already
        // handed out in that round. The sum counts the restarts.
        restarts += typesetter.MakeRoom();
        ASSERT_EQ(typesetter.Draw(layout, Color::White, TextRaster::OnScreen(scale)).size(), 29);
    }
    EXPECT_GT(restarts, 0);
}

TEST_F(Typesetting, SurvivesAnyJumbleInAnyBox) {
    // Mixes joiners, a soft hyphen, right-to-left letters, half a UTF-8 sequence, extreme sizes
    // and tags that may open or close without a partner.
    constexpr std::array Pieces{"a",      "ord ",     "\n",         "\r",       "\t",      "\u0301", "\u200D",
                                "\u00AD", "😀",       "אב",         "\xE2\x82", "<",       "<b>",    "</b>",
                                "<sup>",  "<size=0>", "<size=900>", "<link=x>", "</link>", "<u>",    "<br>"};
    // The fixed seed gives the same 2000 rounds on every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string markup;
        for (int count = random() % 9; count > 0; --count) markup += Pieces[random() % Pieces.size()];
        const ShapedText text = Shape(markup);
        const TextFormat format{.wraps = random() % 2 == 0,
                                .overflow = static_cast<TextOverflow>(random() % 2),
                                .maxLines = static_cast<int>(random() % 3),
                                .minSize = random() % 2 * 8.0f};
        // The sides run from -10 to 49, so empty and negative boxes are covered too.
        const TextLayout layout(text, format, {0, 0, random() % 60 - 10.0f, random() % 60 - 10.0f});

        typesetter.Draw(layout, Color::White, TextRaster::OnScreen(0.5f));
        const std::size_t size = text.Source().text.size();
        // The offset may fall inside a character or at the very end. The answer just has to stay
        // within the text.
        ASSERT_LE(layout.OffsetAt(layout.CaretAt(random() % (size + 1)).Center()), size) << markup;
    }
}

TEST_F(Typesetting, IconsGoByName) {
    for (const char* name : {"arrow_back", "3d_rotation", "view_in_ar", "tv", "downloading", "fiber_manual_record"}) {
        EXPECT_TRUE(typesetter.HasIcon(name)) << name;
    }
    // The empty name, a mere prefix and a name with an extra ending must not match.
    for (const char* name : {"", "a", "arrow_backwards"}) EXPECT_FALSE(typesetter.HasIcon(name));

    const Rect box{10, 20, 100, 36};
    // An unknown name still gives a quad, centred in its box, so a wrong name stays visible.
    // Scalable drawing uses a distance field.
    const auto quad = typesetter.DrawIcon("no_such_icon", box, Color::White, TextRaster::Scalable());
    ASSERT_TRUE(quad && quad->isDistanceField);
    EXPECT_LT(glm::distance(quad->area.Center(), box.Center()), 0.5f);
}

} // namespace
} // namespace VRK
