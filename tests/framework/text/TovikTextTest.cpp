// The glyph-font text: wrapping to a width and a height, its metrics, the quads of the outline and
// the shadow, and its shared or private material.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/text/TovikText.h"
#include "platform/render/GlyphFont.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace {

using Tovik::TovikText;

/// Own size 24, ascent 20, line height 30; every character advances 10 with a 10 x 20 box.
std::shared_ptr<Platform::GlyphFont> TestFont() {
    auto font = std::make_shared<Platform::GlyphFont>("TestFont", 24, 20, 30);
    // W is the exception among the characters: it advances 50, more than the line width of 35 used
    // below, while its box stays 10 wide.
    for (const char32_t c : std::u32string(U"abcdefghijklmnopqrstuvwxyz0123456789 W"))
        font->SetCharacter(c, {.advance = c == U'W' ? 50 : 10, .minX = 0, .maxX = 10, .minY = 0, .maxY = 20,
                               .uvTopLeft = {0, 1}, .uvTopRight = {1, 1}, .uvBottomRight = {1, 0}, .uvBottomLeft = {0, 0}});
    return font;
}

class TovikTextTest : public TestSupport::FrameLoopTest {
protected:
    // Builds a text with its mesh filter and renderer on the same object. A width or height of 0
    // means no limit. The scene owns the component, so the reference lasts as long as its object
    // does.
    TovikText& Text(const std::string& content, int maxWidth = 0, int maxHeight = 0) {
        auto& object = Platform::GameObject::Create("Text");
        object.AddComponent<Platform::MeshFilter>();
        object.AddComponent<Platform::MeshRenderer>();
        auto& text = object.AddComponent<TovikText>();
        text.SetFont(font);
        text.SetText(content);
        text.SetMaxWidth(maxWidth);
        text.SetMaxHeight(maxHeight);
        return text;
    }
    static std::vector<std::string> Lines(TovikText& text) {
        std::vector<std::string> lines;
        const auto info = text.GetWrappedText();
        // No wrapped text at all is reported as an empty list, which is what the negative width
        // case expects.
        if (!info) return lines;
        // Copied one character at a time into a plain string, which is enough for the ASCII texts
        // of these tests.
        for (const auto& line : info->String) lines.emplace_back(line.begin(), line.end());
        return lines;
    }

    std::shared_ptr<Platform::GlyphFont> font = TestFont();
};

TEST_F(TovikTextTest, WordsWrapAtTheWidthAndTheSizeCountsTheAscentAndALineStepPerLine) {
    // Five characters of 10 make 50, more than 35, so the line breaks at the space. The space is
    // dropped, leaving two lines of 20.
    auto& text = Text("ab cd", 35);
    const auto info = text.GetWrappedText();
    ASSERT_TRUE(info);
    EXPECT_EQ(Lines(text), (std::vector<std::string>{"ab", "cd"}));
    EXPECT_EQ(info->Length, (std::vector<float>{20, 20})) << "the first line is the first word alone";
    EXPECT_EQ(text.Size(), Platform::Vector2(20, 44)) << "ascent 20 + one line step of 24";
}

TEST_F(TovikTextTest, WrappingCases) {
    struct Case {
        const char* name;
        const char* text;
        int width, height;
        // True keeps digits separated by a space together as one word; false lets the line break
        // between them.
        bool breakDigits;
        std::vector<std::string> lines;
    };
    // Widths are counted in steps of 10. "ab 10 000" needs 90 and does not fit into 65: kept
    // whole, "10 000" takes 60 and gets a line of its own; when it may break, "ab 10" takes 50 and
    // "000" moves down. At 35 three glyphs fit, so "abcdefgh" is cut after c and after f.
    for (const auto& c : std::vector<Case>{
             {"digit groups stay one word", "ab 10 000", 65, 0, true, {"ab", "10 000"}},
             {"a space after a digit breaks when told", "ab 10 000", 65, 0, false, {"ab 10", "000"}},
             {"spaces break", "1 2 3 4 5", 35, 0, false, {"1 2", "3 4", "5"}},
             {"a long word is cut where it overflows", "abcdefgh", 35, 0, true, {"abc", "def", "gh"}},
             {"a glyph wider than the line stands alone", "Wab", 35, 0, true, {"W", "ab"}},
             {"line breaks", "a\nb\nc\nd", 0, 0, true, {"a", "b", "c", "d"}},
             {"a height of two line steps", "a\nb\nc\nd", 0, 48, true, {"a", "b"}},
             {"a height below one line step lets one line through", "a\nb\nc\nd", 0, 20, true, {"a"}},
             {"a negative width draws nothing", "ab", -1, 0, true, {}},
         }) {
        SCOPED_TRACE(c.name);
        auto& text = Text(c.text, c.width, c.height);
        // Can be set after the text and its limits, because the wrapping is asked for afterwards.
        text.SetBreakDigits(c.breakDigits);
        EXPECT_EQ(Lines(text), c.lines);
    }
}

TEST_F(TovikTextTest, ALineHeightBelowTheFontsOwnSizeMeansNoHeightLimit) {
    // Same size and ascent as the shared font, but a line height of 20, below the size of 24. A
    // height of 10 would otherwise hold the text to one line, yet all three come through.
    auto small = std::make_shared<Platform::GlyphFont>("Small", 24, 20, 20);
    small->SetCharacter(U'a', {.advance = 10});
    auto& text = Text("a\na\na", 0, 10);
    text.SetFont(small);
    EXPECT_EQ(Lines(text).size(), 3u);
}

TEST_F(TovikTextTest, OutlineAndShadowAddQuadsPerCharacterAndSpacesLeaveTheirsEmpty) {
    struct Case {
        int width;
        Tovik::TextEffect effect;
        std::size_t quads;
    };
    // Both flags together, outline and shadow, as the count of 50 below shows.
    const auto both = static_cast<Tovik::TextEffect>(3);
    // Each character takes one quad for itself, one for a shadow and eight for an outline. Five
    // characters give 5 * 10 = 50 with both, 5 * 9 = 45 with the outline and 5 * 2 = 10 with the
    // shadow. At a width of 35 the space at the break disappears, so four characters give 40.
    for (const auto& c : std::vector<Case>{{0, both, 50}, {35, both, 40}, {0, Tovik::TextEffect::Outline, 45}, {0, Tovik::TextEffect::Shadow, 10}}) {
        SCOPED_TRACE(c.quads);
        auto& text = Text("ab cd", c.width);
        text.SetEffect(c.effect);
        text.SetOutlineSize(2);
        text.UpdateView(true);
        ASSERT_TRUE(text.GetMesh());
        const auto& mesh = *text.GetMesh();
        // A quad has four corners of its own and two triangles, hence 4 vertices and 6 indices.
        EXPECT_EQ(mesh.Vertices().size(), c.quads * 4);
        EXPECT_EQ(mesh.Triangles().size(), c.quads * 6);
    }
    auto& text = Text("a b");
    text.SetEffect(Tovik::TextEffect::Shadow);
    text.UpdateView(true);
    const auto& mesh = *text.GetMesh();
    // Blocks of three quads: the shadow's, then the text's; the space's quads (index 1) are empty.
    EXPECT_EQ(mesh.Vertices()[4], Platform::Vector3()) << "the space's shadow quad";
    EXPECT_EQ(mesh.Vertices()[0].z, 2 * 0.1f) << "the shadow behind the text";
    EXPECT_EQ(mesh.Colors()[0], Platform::Color(0, 0, 0, 0.3f));
    EXPECT_EQ(mesh.Colors()[12], Platform::Color::white) << "the text, alpha 1";
    // Centred, one line 30 wide: x0 = -15; the first glyph's top-left corner.
    EXPECT_FLOAT_EQ(mesh.Vertices()[12].x, -15.5f);
}

TEST_F(TovikTextTest, ATranslucentTextTakesAPrivateMaterialAndAnOpaqueOneSharesItsFonts) {
    auto& first = Text("ab");
    auto& second = Text("cd");
    first.UpdateView(true);
    second.UpdateView(true);
    auto* renderer = first.Renderer();
    ASSERT_NE(renderer, nullptr);
    const auto shared = renderer->SharedMaterial();
    ASSERT_TRUE(shared);
    // Compared by identity: both renderers must hold the same material object, not two alike.
    EXPECT_EQ(shared, second.Renderer()->SharedMaterial()) << "one material per font";
    EXPECT_EQ(shared->Name(), "TestFont");
    ASSERT_TRUE(shared->GetShader());
    EXPECT_EQ(shared->GetShader()->Name(), "TovikText/Alpha");

    // A new colour just marks the text as dirty; the material is exchanged when the view is
    // updated.
    first.SetColor({1, 1, 1, 0.5f});
    EXPECT_TRUE(first.Dirty());
    first.UpdateView(true);
    const auto own = renderer->SharedMaterial();
    // The alpha goes into a material property, so it needs a separate material. Written into the
    // shared one, it would fade the other texts of this font as well.
    EXPECT_NE(own, shared);
    EXPECT_TRUE(own->Name().empty());
    EXPECT_FLOAT_EQ(own->GetFloat(Platform::Material::PropertyToID("_AlphaColor")), 0.5f);
    // Opaque again, the text has to return to the shared material instead of keeping its private
    // one.
    first.SetColor(Platform::Color::white);
    first.UpdateView(true);
    EXPECT_EQ(renderer->SharedMaterial(), shared) << "back to the font's";
}

TEST_F(TovikTextTest, ARebuiltGlyphTextureRebuildsTheTextsOfThatFont) {
    auto& text = Text("ab");
    text.UpdateView(true);
    // A copy of the vertices, so the comparison still holds if the rebuild changes the mesh in
    // place.
    const auto before = text.GetMesh()->Vertices();
    text._characterSize = 2;  // a field the scene sets: no mark of its own
    // Neither a frame nor an update of the view follows: the font's rebuild alone has to reach the
    // text, rebuild its mesh with the new character size and leave it clean.
    font->RebuildTexture();
    EXPECT_NE(text.GetMesh()->Vertices(), before);
    EXPECT_FALSE(text.Dirty());
}

}  // namespace
