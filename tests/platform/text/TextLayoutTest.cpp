// Texts laid out with the shipped fonts: markup, shaping and direction, lines, alignment, best fit,
// the ellipsis of a text that does not fit, preferred sizes and the bitmap font's stand-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/storage/Resources.h"
#include "platform/text/FontFace.h"
#include "platform/text/GlyphCache.h"
#include "platform/text/ShapedWordCache.h"
#include "platform/text/TextMarkup.h"
#include "platform/text/TextLayout.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Platform;

// "مرحبا" (hello), its letters apart, and "こんにちは世界" (hello, world).
const std::string ArabicHello = "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7";
// The spaces keep the letters from joining, so this supplies the lone form of each letter to
// compare with the word.
const std::string ArabicLettersApart = "\xD9\x85 \xD8\xB1 \xD8\xAD \xD8\xA8 \xD8\xA7";
// Seven characters without a space, so wrapping this text means breaking between characters.
const std::string JapaneseHello = "\xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF\xE4\xB8\x96\xE7\x95\x8C";

// The helpers reduce a layout to plain lists, so a test can compare a whole arrangement at once.
class TextLayoutTest : public TestSupport::FrameLoopTest {
protected:
    static TextSettings Settings(float size = 40) {
        // Everything but the font size keeps its default, and tests change single fields on the
        // returned copy.
        TextSettings settings;
        settings.fontSize = size;
        return settings;
    }
    /// The clusters of the glyphs from left to right (the layout's order).
    static std::vector<std::uint32_t> Clusters(const TextLayout& layout) {
        // A cluster is an index into the shown text in UTF-16 units, so markup tags do not count
        // towards it.
        std::vector<std::uint32_t> clusters;
        for (const auto& glyph : layout.Glyphs()) clusters.push_back(glyph.cluster);
        return clusters;
    }
    static std::vector<float> Baselines(const TextLayout& layout) {
        // A glyph opens a new line when it lies more than half a unit below the last line noted.
        // This relies on glyphs coming line by line from the top, and an empty line adds nothing
        // because it has no glyphs.
        std::vector<float> lines;
        for (const auto& glyph : layout.Glyphs())
            if (lines.empty() || glyph.y > lines.back() + 0.5f) lines.push_back(glyph.y);
        return lines;
    }
    /// The pens' extent across: the first glyph's pen to the last glyph's.
    static std::pair<float, float> PenRange(const TextLayout& layout) {
        float left = 1e9f, right = -1e9f;
        for (const auto& glyph : layout.Glyphs()) left = std::min(left, glyph.x), right = std::max(right, glyph.x);
        return {left, right};
    }
};

TEST(TextMarkupTest, TagsStyleTheirStretchesAndAnythingElseIsShownAsWritten) {
    struct Case {
        std::string source;
        std::u16string shown;
        std::size_t spans;
    };
    // A span is a stretch of one style: "a<b>b</b>c" has three, while two nested tags around the
    // same word make one. Tags that are unknown, unopened or have a bad value stay in the text. An
    // invalid byte becomes U+FFFD, and its literal is split so that the "a" is not read as another
    // hex digit.
    for (const auto& c : std::vector<Case>{{"plain", u"plain", 1},
                                           {"a<b>b</b>c", u"abc", 3},
                                           {"<color=#ff0000>red</color> and <size=20>big</size>", u"red and big", 3},
                                           {"<b><i>both</i></b>", u"both", 1},
                                           {"a < b > c", u"a < b > c", 1},
                                           {"</b>closed nothing", u"</b>closed nothing", 1},
                                           {"<u>unknown</u>", u"<u>unknown</u>", 1},
                                           {"<color=nocolour>x</color>", u"<color=nocolour>x</color>", 1},
                                           {"caf\xC3\xA9 \xF0\x9F\x99\x82", u"caf\u00E9 \U0001F642", 1},
                                           {"\xFF" "a", u"\uFFFDa", 1},
                                           {"", u"", 0}}) {
        SCOPED_TRACE(c.source);
        TextMarkup text;
        text.Parse(c.source, true);
        EXPECT_EQ(text.text, c.shown);
        EXPECT_EQ(text.spans.size(), c.spans);
        // Ends are counted in UTF-16 units of the shown text, so the emoji counts as two. An empty
        // text has no span and must have size 0.
        EXPECT_EQ(text.spans.empty() ? 0u : text.spans.back().end, text.text.size()) << "the spans cover the text";
    }
    TextMarkup text;
    text.Parse("<color=#00ff0080><size=20>x</size></color><b>y</b>", true);
    ASSERT_EQ(text.spans.size(), 2u);
    // The fourth pair of hex digits is the alpha: 0x80 is 128.
    EXPECT_EQ(text.spans[0].style.color, (Color32{0, 255, 0, 128}));
    EXPECT_EQ(text.spans[0].style.size, 20.0f);
    EXPECT_TRUE(text.spans[1].style.bold);
    // Parsing again with the same object must replace the earlier text and spans, not add to them.
    text.Parse("<b>shown</b>", false);
    EXPECT_EQ(text.text, u"<b>shown</b>") << "markup off";
    // Three digits are doubled, so #abc becomes AA BB CC, and a colour name may stand in quotes.
    // Five digits are no colour: the tag stays text and the span has no colour of its own.
    for (const auto& [tag, colour] : std::vector<std::pair<std::string, std::optional<Color32>>>{
             {"#abc", Color32{0xAA, 0xBB, 0xCC, 255}}, {"\"lightblue\"", Color32{173, 216, 230, 255}}, {"#12345", std::nullopt}}) {
        text.Parse("<color=" + tag + ">x</color>", true);
        EXPECT_EQ(text.spans.front().style.color, colour) << tag;
    }
}

TEST_F(TextLayoutTest, ArabicIsShapedJoinedAndLaidOutRightToLeft) {
    TextLayout word, apart;
    word.Build(ArabicHello, Settings(), {1000, 100});
    apart.Build(ArabicLettersApart, Settings(), {1000, 100});
    // Needed before the indexing below, and it also shows that each of the five letters keeps a
    // glyph of its own.
    ASSERT_EQ(word.Glyphs().size(), 5u);
    ASSERT_FALSE(word.Glyphs()[0].face->IsBitmap()) << "the shipped font draws Arabic";
    int joined = 0;
    for (const auto& glyph : word.Glyphs()) {
        const auto same = [&](const LaidGlyph& other) { return other.glyph == glyph.glyph; };
        // Adds one when the glyph occurs nowhere among the separate letters, which means that its
        // shape depends on its neighbours.
        joined += std::none_of(apart.Glyphs().begin(), apart.Glyphs().end(), same);
    }
    EXPECT_GE(joined, 4) << "inside the word the letters take their joined forms, not those they have alone";
    EXPECT_EQ(Clusters(word), (std::vector<std::uint32_t>{4, 3, 2, 1, 0})) << "the first letter is the rightmost";

    // In a left-to-right paragraph the Latin word comes first and the Arabic one runs right to left.
    TextLayout mixed;
    mixed.Build("abc " + ArabicHello, Settings(), {1000, 100});
    // "abc " holds clusters 0 to 3 and the Arabic word 4 to 8. Only the word's part is reversed,
    // so it runs from 8 down to 4.
    EXPECT_EQ(Clusters(mixed), (std::vector<std::uint32_t>{0, 1, 2, 3, 8, 7, 6, 5, 4}));
    // A right-to-left paragraph starts at the right: its Latin word ends up at the left.
    auto rtl = Settings();
    rtl.rightToLeft = true;
    TextLayout reversed;
    reversed.Build(ArabicHello + " abc", rtl, {1000, 100});
    // Here the Arabic word is 0 to 4, the space 5 and "abc" 6 to 8. The Latin letters move to the
    // left as a group but still read 6, 7, 8 among themselves.
    EXPECT_EQ(Clusters(reversed), (std::vector<std::uint32_t>{6, 7, 8, 5, 4, 3, 2, 1, 0}));
    // Rising pens prove that the glyph list is in visual order, which the cluster lists above
    // depend on.
    for (std::size_t i = 1; i < reversed.Glyphs().size(); ++i) EXPECT_GT(reversed.Glyphs()[i].x, reversed.Glyphs()[i - 1].x);
}

TEST_F(TextLayoutTest, LinesBreakBetweenWordsOrIdeographsAndKeepInsideTheWidth) {
    struct Case {
        const char* name;
        std::string text;
        float width;
        std::size_t lines;
    };
    // The line feed case counts four lines because the empty one between the two feeds is a line
    // too. The last case has fourteen characters and no space to break at.
    for (const auto& c : std::vector<Case>{{"one line", "Collect your reward", 1000, 1},
                                           {"wrapped at spaces", "Collect your reward and open the gift", 300, 3},
                                           {"line feeds", "first\nsecond\n\nfourth", 1000, 4},
                                           {"ideographs", JapaneseHello + JapaneseHello, 200, 3}}) {
        SCOPED_TRACE(c.name);
        TextLayout layout;
        layout.Build(c.text, Settings(), {c.width, 1000});
        EXPECT_EQ(layout.LineCount(), c.lines);
        EXPECT_FALSE(layout.Truncated());
        // x is the pen where a glyph starts, so this checks starting points, not the right edge of
        // the ink.
        for (const auto& glyph : layout.Glyphs()) EXPECT_LT(glyph.x, c.width);
        // The empty line has no glyph and so no baseline, which leaves three baselines for the
        // four lines of that case.
        EXPECT_EQ(Baselines(layout).size(), c.lines - (c.text.find("\n\n") != std::string::npos ? 1 : 0));
    }
    // Words stay whole: each line of the wrapped sentence starts with a word's first letter.
    TextLayout layout;
    layout.Build("Collect your reward and open the gift", Settings(), {300, 1000});
    float lastY = -1;
    const std::u16string shown = layout.ShownText();
    for (const auto& glyph : layout.Glyphs()) {
        // Skips all but the first glyph of each line, with the same half unit of tolerance as
        // Baselines.
        if (glyph.y <= lastY + 0.5f) continue;
        lastY = glyph.y;
        // Cluster 0 has no character before it and is tested first, which keeps the index from
        // going below zero.
        EXPECT_TRUE(glyph.cluster == 0 || shown[glyph.cluster - 1] == u' ') << "a line starts at " << glyph.cluster;
    }
    // Japanese comes from the CJK fallback of the default font.
    TextLayout japanese;
    japanese.Build(JapaneseHello, Settings(), {1000, 100});
    ASSERT_FALSE(japanese.Glyphs().empty());
    // Faces are compared by address: a face other than the default font's own shows that a
    // fallback was used.
    EXPECT_NE(japanese.Glyphs()[0].face, Font::Default()->Face(false));
    EXPECT_FALSE(japanese.Glyphs()[0].face->IsBitmap());
}

TEST_F(TextLayoutTest, AlignmentPlacesTheLinesInTheirRectangle) {
    struct Case {
        TextAnchor anchor;
        // Each counts halves of the spare room: 0 puts the text at the start, 1 in the middle, 2
        // at the far end.
        int column, row;
    };
    TextLayout probe;
    // Laid out with the default alignment, its baseline serves as the reference for row 0.
    probe.Build("Play", Settings(), {1000, 1000});
    const float width = probe.PreferredWidth("Play", Settings());
    for (const auto& c : std::vector<Case>{{TextAnchor::UpperLeft, 0, 0},
                                           {TextAnchor::MiddleCenter, 1, 1},
                                           {TextAnchor::LowerRight, 2, 2},
                                           {TextAnchor::UpperRight, 2, 0},
                                           {TextAnchor::LowerCenter, 1, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        auto settings = Settings();
        settings.alignment = c.anchor;
        TextLayout layout;
        layout.Build("Play", settings, {600, 400});
        const float left = layout.Glyphs().front().x;
        // Were the word 80 wide, the spare room would be 520, putting the pen at 0, 260 or 520 for
        // columns 0, 1 and 2.
        EXPECT_NEAR(left, (600 - width) * static_cast<float>(c.column) * 0.5f, 1.0f);
        const float baseline = layout.Glyphs().front().y;
        // Measuring with the probe must not disturb the glyphs it built, because the next check
        // reads their baseline.
        const float lineHeight = probe.PreferredHeight("Play", Settings(), 1000);
        // Taking the probe's own baseline away leaves just the shift caused by the alignment,
        // whatever the font's ascent is.
        EXPECT_NEAR(baseline - probe.Glyphs().front().y, (400 - lineHeight) * static_cast<float>(c.row) * 0.5f, 1.0f);
    }
}

TEST_F(TextLayoutTest, LineSpacingAndMarkupSizesSetTheLinesApart) {
    TextLayout single, double_;
    auto spaced = Settings();
    spaced.lineSpacing = 2;
    single.Build("one\ntwo", Settings(), {1000, 1000});
    double_.Build("one\ntwo", spaced, {1000, 1000});
    const auto a = Baselines(single), b = Baselines(double_);
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);
    // The distance between baselines is compared, not their positions, so where the first line
    // stands does not matter.
    EXPECT_NEAR(b[1] - b[0], 2 * (a[1] - a[0]), 0.5f);

    TextLayout sized;
    sized.Build("a<size=80>b</size>", Settings(), {1000, 1000});
    ASSERT_EQ(sized.Glyphs().size(), 2u);
    // Each glyph carries the size it was laid out at, so one line can mix sizes.
    EXPECT_EQ(sized.Glyphs()[0].size, 40.0f);
    EXPECT_EQ(sized.Glyphs()[1].size, 80.0f);
    TextLayout coloured;
    coloured.Build("<color=red>a</color>b", Settings(), {1000, 1000});
    EXPECT_EQ(coloured.Glyphs()[0].color, (Color32{255, 0, 0, 255}));
    // Text outside a colour tag has an empty colour, not a default one.
    EXPECT_FALSE(coloured.Glyphs()[1].color.has_value());
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeAtWhichTheTextFits) {
    auto settings = Settings();
    settings.bestFit = true;
    settings.minSize = 10;
    settings.maxSize = 120;
    const Vector2 box{400, 100};
    // For a single word: it must fit unwrapped in the width as well as in the height.
    const auto fits = [&](const std::string& text, float size) {
        TextLayout probe;
        return probe.PreferredWidth(text, Settings(size)) <= box.x && probe.PreferredHeight(text, Settings(size), box.x) <= box.y;
    };
    // For a sentence only the height counts, since a line that is too wide can wrap and its
    // unwrapped width says nothing.
    const auto linesFit = [&](const std::string& text, float size) {
        TextLayout probe;
        return probe.PreferredHeight(text, Settings(size), box.x) <= box.y;
    };
    TextLayout word, sentence, tiny;
    word.Build("Next", settings, box);
    sentence.Build("Tap anywhere to continue to the map", settings, box);
    EXPECT_TRUE(fits("Next", word.FontSizeUsed()));
    // One unit larger must fail. Together with the check above, this pins the chosen size to
    // within a unit of the largest that fits.
    EXPECT_FALSE(fits("Next", word.FontSizeUsed() + 1));
    EXPECT_TRUE(linesFit("Tap anywhere to continue to the map", sentence.FontSizeUsed()));
    EXPECT_FALSE(linesFit("Tap anywhere to continue to the map", sentence.FontSizeUsed() + 1));
    EXPECT_LT(sentence.FontSizeUsed(), word.FontSizeUsed());
    EXPECT_FALSE(word.Truncated());
    EXPECT_FALSE(sentence.Truncated());
    // The box has room for far more than 120, so the greatest size is what stops the growth.
    tiny.Build("OK", settings, {1000, 1000});
    EXPECT_EQ(tiny.FontSizeUsed(), 120.0f) << "at most the greatest size";
}

TEST_F(TextLayoutTest, ATextThatDoesNotFitIsCutAtItsRectangleWithAnEllipsis) {
    struct Case {
        const char* name;
        std::string text;
        bool wrap, bestFit, rightToLeft;
        Vector2 box;
    };
    // Four ways to run out of room: one line wider than the box, wrapped lines taller than it, a
    // best fit that has reached its least size, and a right-to-left line, which is cut at its left
    // end.
    for (const auto& c : std::vector<Case>{{"a line too long", "The contest results are ready to see", false, false, false, {300, 100}},
                                           {"lines below the box", "The contest results are ready to see", true, false, false, {300, 60}},
                                           {"even at the least size", "The contest results are ready to see now", true, true, false, {80, 20}},
                                           {"right to left", ArabicHello + " " + ArabicHello + " " + ArabicHello, false, false, true, {200, 100}}}) {
        SCOPED_TRACE(c.name);
        auto settings = Settings();
        settings.wrap = c.wrap;
        settings.bestFit = c.bestFit;
        settings.rightToLeft = c.rightToLeft;
        TextLayout layout;
        layout.Build(c.text, settings, c.box);
        EXPECT_TRUE(layout.Truncated());
        // Needed before front() and back(), which are undefined on an empty list.
        ASSERT_FALSE(layout.Glyphs().empty());
        // The ellipsis stands at the end of the reading: right in a left-to-right text, left in the other.
        const auto& end = c.rightToLeft ? layout.Glyphs().front() : layout.Glyphs().back();
        // The ellipsis stands after some of the text; a layout cut down to the ellipsis alone
        // would have cluster 0 here.
        EXPECT_GT(end.cluster, 0u);
        TextLayout dots;
        // Laying out a lone ellipsis with the same settings gives its glyph id in the font used,
        // so no id is written into the test.
        dots.Build("\u2026", settings, {1000, 1000});
        EXPECT_EQ(end.glyph, dots.Glyphs().front().glyph) << "an ellipsis";
        for (const auto& glyph : layout.Glyphs()) {
            EXPECT_GE(glyph.x, -0.01f);
            // Each glyph is taken to be at least 0.3 of its size wide. At size 40 the pen must
            // therefore stay 12 units short of the right edge.
            EXPECT_LE(glyph.x + 0.3f * glyph.size, c.box.x + 0.01f) << "inside the rectangle";
            EXPECT_LE(glyph.y, c.box.y + 0.01f);
        }
    }
}

TEST_F(TextLayoutTest, PreferredSizesMeasureTheTextAtItsFontSize) {
    TextLayout layout;
    const float oneWord = layout.PreferredWidth("Settings", Settings(40));
    EXPECT_GT(oneWord, 100.0f);
    // Widths grow in proportion to the font size, so doubling 40 to 80 doubles the width to within
    // a unit.
    EXPECT_NEAR(layout.PreferredWidth("Settings", Settings(80)), 2 * oneWord, 1.0f);
    // The preferred width is that of the widest paragraph, here the second with its two words.
    EXPECT_NEAR(layout.PreferredWidth("Settings\nSettings Settings", Settings(40)), layout.PreferredWidth("Settings Settings", Settings(40)), 0.5f);
    const float line = layout.PreferredHeight("Settings", Settings(40), 1000);
    EXPECT_GT(line, 40.0f);
    // A width of 1.2 words holds one word but not two, so three words take three lines.
    EXPECT_NEAR(layout.PreferredHeight("Settings Settings Settings", Settings(40), 1.2f * oneWord), 3 * line, 1.0f);
    EXPECT_EQ(layout.PreferredWidth("", Settings(40)), 0.0f);
}

TEST_F(TextLayoutTest, AFontWhoseFileIsMissingIsOneErrorAndTheBitmapFontStandsIn) {
    ConsoleCapture console;
    // Creating a font from a missing file still gives a usable object; the failure shows in the
    // error log and in IsAvailable.
    const auto missing = Font::FromFiles("Missing", "/nonexistent/font.ttf");
    // The second way to a font: a registered record under "Fonts/", which Font::Find reaches by
    // the rest of the name.
    Resources::RegisterText("Fonts/Broken", R"({"Regular": {"File": "/nonexistent/broken.ttf"}})");
    for (const auto& font : {missing, Font::Find("Broken")}) {
        SCOPED_TRACE(font->Name());
        auto settings = Settings();
        settings.font = font.get();
        // Two layouts use the same font, so the count of one below shows that the error is not
        // repeated for each layout.
        TextLayout layout, again;
        layout.Build("Hi there", settings, {1000, 100});
        again.Build("Hi", settings, {1000, 100});
        // Eight characters including the space: the bitmap font gives one glyph for each.
        ASSERT_EQ(layout.Glyphs().size(), 8u);
        EXPECT_TRUE(layout.Glyphs()[0].face->IsBitmap());
        // The bitmap font's glyph ids are the character codes themselves.
        EXPECT_EQ(layout.Glyphs()[0].glyph, static_cast<std::uint32_t>('H'));
        // The capture spans both fonts, so the count has to be narrowed by name.
        EXPECT_EQ(console.Count("Font '" + font->Name() + "'"), 1u);
        EXPECT_FALSE(font->IsAvailable());
        const auto glyph = GlyphCache::Get(*layout.Glyphs()[0].face, 'H', 18, false);
        // The glyph is scaled by a whole number: at size 18 its 5 columns double to 10.
        EXPECT_EQ(glyph.width, 10) << "the 5 x 7 glyph at twice its size";
    }
    EXPECT_EQ(console.Count("/nonexistent/font.ttf"), 1u);
}

// Each text, font, size and style laid out with the layouts' shortcuts and again the full way:
// the preferred sizes and the glyphs must be the same to the bit.
TEST_F(TextLayoutTest, ShortcutsLayTextsOutExactlyAsTheFullWay) {
    // Turns the shortcuts off for a scope. The switch is shared by all layouts, so the destructor
    // must turn it back on, or later layouts would no longer be comparing the two ways.
    struct ShortcutsOff {
        ShortcutsOff() { TextLayout::UseShortcuts(false); }
        ~ShortcutsOff() { TextLayout::UseShortcuts(true); }
    };
    // Covers empty and blank texts, pairs that kern or form ligatures, combining marks, tabs,
    // stray and unclosed tags, right-to-left scripts, digits beside Arabic, CJK and a control
    // character. The literal after \x1C is split so that the B is not taken as another hex digit.
    const std::vector<std::string> texts = {
        "",
        "   ",
        "Settings",
        "A record of the log with some words in it, number 1234",
        "AVATAR WAVE Tokyo, fi ffl office \"quoted\" (x) [12:34:56.789]",
        "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\xBC\xD0\xB8\xD1\x80! \xD0\xA1\xD1\x8A\xD0\xB5\xD1\x88\xD1\x8C",  // Привет, мир! Съешь
        "Caf\xC3\xA9 na\xC3\xAFve \xC3\x85ngstr\xC3\xB6m \xC3\x9F\xC3\xA6\xC3\xB8",
        "e\xCC\x81 a\xCC\x8A combining marks",
        "tab\tseparated\tcells and trailing spaces   ",
        "two\nparagraphs\n",
        "<color=#ff0000>[01:02:03.004] </color>Error text\n</color><color=#999999>Game.Update()</color>",
        "<b>bold</b> <i>italic</i> <size=20>big</size> <color=red>red</color> plain",
        "<b>unclosed bold and <broken tag",
        "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D world",  // שלום world
        ArabicHello,
        ArabicLettersApart,
        "Level " + ArabicHello + " 42 done",
        "12 345 " + ArabicHello,
        JapaneseHello,
        "Mixed " + JapaneseHello + " text",
        "A\x1C" "B separated",
        "Emoji \xF0\x9F\x98\x80 and \xE2\x80\xA6 ellipsis",
        "Long line of many words that has to wrap across several lines at the narrow width given to it below",
    };
    ConsoleCapture console;  // the missing font's error
    const auto missing = Font::FromFiles("MissingForShortcuts", "/nonexistent/shortcut-font.ttf");
    const auto cjk = Font::Find("NotoSansCJK-JP");
    // Plain pointers: cjk and missing own the fonts and must live as long as the loops. A null
    // font means the default one.
    const std::vector<const Font*> fonts = {nullptr, cjk.get(), missing.get()};
    // A narrow box that forces wrapping, a fractional size in a roomy one, and a wide box with
    // little height for its lines.
    const std::vector<std::pair<float, Vector2>> sizes = {{14, {120, 40}}, {33.5f, {600, 300}}, {9, {2000, 12}}};
    const std::vector<FontStyle> styles = {FontStyle::Normal, FontStyle::Bold, FontStyle::Italic, FontStyle::BoldAndItalic};
    int compared = 0;
    for (const auto& text : texts)
        for (const Font* font : fonts)
            for (const auto& [size, box] : sizes)
                for (const FontStyle style : styles)
                    for (const int variant : {0, 1, 2}) {
                        TextSettings settings = Settings(size);
                        settings.font = font;
                        settings.fontStyle = style;
                        // Variant 0 reads markup from left to right, 1 takes the tags as plain
                        // text, and 2 reads markup from right to left.
                        settings.richText = variant != 1;
                        settings.rightToLeft = variant == 2;
                        SCOPED_TRACE(text + " | font " + (font ? font->Name() : "default") + " | size " + std::to_string(size) + " | style " +
                                     std::to_string(static_cast<int>(style)) + " | variant " + std::to_string(variant));
                        TextLayout fast, full;
                        // Both layouts measure first and build afterwards, in the same order, so
                        // whatever measuring leaves behind in a layout is part of the comparison.
                        const float fastWidth = fast.PreferredWidth(text, settings);
                        const float fastHeight = fast.PreferredHeight(text, settings, box.x);
                        fast.Build(text, settings, box);
                        // Declared outside the block so that the values outlive the guard and are
                        // checked with the shortcuts on again.
                        float fullWidth = 0, fullHeight = 0;
                        {
                            ShortcutsOff off;
                            fullWidth = full.PreferredWidth(text, settings);
                            fullHeight = full.PreferredHeight(text, settings, box.x);
                            full.Build(text, settings, box);
                        }
                        // Compared exactly, without a tolerance: a shortcut that adds widths in
                        // another order and rounds differently would fail here.
                        ASSERT_EQ(fastWidth, fullWidth);
                        ASSERT_EQ(fastHeight, fullHeight);
                        ASSERT_EQ(fast.LineCount(), full.LineCount());
                        ASSERT_EQ(fast.Truncated(), full.Truncated());
                        // Must come before the loop, which indexes both lists by the length of the
                        // first.
                        ASSERT_EQ(fast.Glyphs().size(), full.Glyphs().size());
                        for (std::size_t g = 0; g < fast.Glyphs().size(); ++g) {
                            const auto& a = fast.Glyphs()[g];
                            const auto& b = full.Glyphs()[g];
                            // Faces are compared by address, so both ways have to choose the same
                            // face object and not just a similar one.
                            ASSERT_EQ(a.face, b.face) << "glyph " << g;
                            ASSERT_EQ(a.glyph, b.glyph) << "glyph " << g;
                            ASSERT_EQ(a.cluster, b.cluster) << "glyph " << g;
                            ASSERT_EQ(a.x, b.x) << "glyph " << g;
                            ASSERT_EQ(a.y, b.y) << "glyph " << g;
                            ASSERT_EQ(a.size, b.size) << "glyph " << g;
                            ASSERT_EQ(a.italic, b.italic) << "glyph " << g;
                            ASSERT_EQ(a.color, b.color) << "glyph " << g;
                        }
                        ++compared;
                    }
    // The 23 texts, 3 fonts, 3 sizes, 4 styles and 3 variants make 2484 comparisons; the total
    // shows that none was passed over.
    EXPECT_EQ(compared, static_cast<int>(texts.size() * fonts.size() * sizes.size() * styles.size() * 3));
}

// A layout shaped once and measured at several widths wraps each time at the text's word breaks.
TEST_F(TextLayoutTest, AWidthMeasuredFirstLeavesTheTextReadyToWrap) {
    TextLayout layout;
    const std::string text = "Settings Settings Settings";
    const float line = layout.PreferredWidth("Settings", Settings(40));
    const float width = layout.PreferredWidth(text, Settings(40));
    // Three words and two spaces come to more than 2.5 words, so the text was measured as a single
    // line.
    EXPECT_GT(width, 2.5f * line);
    // The extra unit keeps rounding from wrapping the last word, which makes this the height of
    // one line.
    const float oneLine = layout.PreferredHeight(text, Settings(40), width + 1);
    // The same layout now gets a narrow width for a text it has already measured as one line. It
    // must still know the word breaks and give three lines.
    EXPECT_NEAR(layout.PreferredHeight(text, Settings(40), 1.2f * line), 3 * oneLine, 1.0f);
    // Building after the measurements has to arrive at the same three lines.
    layout.Build(text, Settings(40), {1.2f * line, 1000});
    EXPECT_EQ(layout.LineCount(), 3u);
}

}  // namespace

// Texts that share words, laid out one after another by one layout as their text, font, size and
// style change: the words kept from earlier texts (from runs of new words shaped whole, or from a
// new word shaped alone) give each the glyphs the full way gives it.
TEST_F(TextLayoutTest, WordsKeptFromOtherTextsFollowTheTextFontAndSize) {
    const auto cjk = Font::Find("NotoSansCJK-JP");
    struct Step {
        std::string text;
        const Font* font;
        float size;
        FontStyle style;
    };
    // Each step changes the text, font, size or style of the one before, so words kept earlier are
    // met again in another place or under another face. The step with doubled spaces changes what
    // follows a word, and the one with tags cuts through the middle of words.
    const std::vector<Step> steps = {
        {"Tokyo WAVE office, fi", nullptr, 40, FontStyle::Normal},
        {"office, fi WAVE Tokyo", nullptr, 40, FontStyle::Normal},    // the same words elsewhere
        {"office, fi WAVE Tokyo", nullptr, 17, FontStyle::Normal},    // another size
        {"office, fi WAVE Tokyo", nullptr, 17, FontStyle::Bold},      // another face of the font
        {"office, fi WAVE Tokyo", cjk.get(), 17, FontStyle::Normal},  // another font
        {"office,  fi WAVE  Tokyo ", cjk.get(), 17, FontStyle::Normal},
        {"<b>off</b>ice, fi <color=red>WA</color>VE Tokyo", nullptr, 40, FontStyle::Normal},
        {"Tokyo WAVE office, fi", nullptr, 40, FontStyle::Normal},
        {"Tokyo WAVE office, fi Yard", nullptr, 40, FontStyle::Normal},  // one new word among known ones
        {"Yard Tokyo", nullptr, 40, FontStyle::Normal},
    };
    // One layout serves all steps, so anything it keeps from an earlier step could show up in a
    // later one.
    TextLayout layout;
    std::vector<LaidGlyph> previous;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.text + " | " + (step.font ? step.font->Name() : "default") + " | " +
                     std::to_string(step.size));
        auto settings = Settings(step.size);
        settings.font = step.font;
        settings.fontStyle = step.style;
        const Vector2 box{2000, 200};
        const float width = layout.PreferredWidth(step.text, settings);
        layout.Build(step.text, settings, box);
        // A fresh layout for each step, so the reference carries nothing over from earlier texts.
        TextLayout full;
        // Switched by hand around the reference layout. No assertion stands between the two calls,
        // so a failing check cannot leave the shortcuts off for the tests that follow.
        TextLayout::UseShortcuts(false);
        const float fullWidth = full.PreferredWidth(step.text, settings);
        full.Build(step.text, settings, box);
        TextLayout::UseShortcuts(true);
        EXPECT_EQ(width, fullWidth);
        // An ASSERT, because the loop indexes both lists by the length of the full one.
        ASSERT_EQ(layout.Glyphs().size(), full.Glyphs().size());
        for (std::size_t g = 0; g < full.Glyphs().size(); ++g) {
            const auto& a = layout.Glyphs()[g];
            const auto& b = full.Glyphs()[g];
            EXPECT_EQ(a.face, b.face) << "glyph " << g;
            EXPECT_EQ(a.glyph, b.glyph) << "glyph " << g;
            EXPECT_EQ(a.cluster, b.cluster) << "glyph " << g;
            EXPECT_EQ(a.x, b.x) << "glyph " << g;
            EXPECT_EQ(a.y, b.y) << "glyph " << g;
            EXPECT_EQ(a.size, b.size) << "glyph " << g;
        }
        // A copy, since the next Build on the same layout replaces its glyphs while previous still
        // needs these.
        const std::vector<LaidGlyph> laid(layout.Glyphs().begin(), layout.Glyphs().end());
        // The lengths are compared first because std::equal is given no end for the second list.
        // Colour is left out, so a step must change the glyphs, their places or their sizes to
        // count as different.
        const bool same =
            laid.size() == previous.size() &&
            std::equal(laid.begin(), laid.end(), previous.begin(), [](const LaidGlyph& a, const LaidGlyph& b) {
                return a.face == b.face && a.glyph == b.glyph && a.cluster == b.cluster && a.x == b.x &&
                       a.size == b.size;
            });
        // On the first step previous is empty, so the lists differ by length. Later on, this
        // proves that a step puts new demands on the kept words and does not just repeat the last
        // result.
        EXPECT_FALSE(same) << "each step changes what is drawn";
        previous = laid;
    }
    // Without this the test could pass with a cache that never stored anything, since the glyphs
    // would match either way.
    EXPECT_GT(ShapedWordCache::Instance().Count(), 0u) << "the words were kept";
}
