// Rebuilding the mesh of a 200-character outlined and shadowed glyph-font text, wrapped to lines.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/text/TovikText.h"
#include "platform/render/GlyphFont.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"

namespace {

void BM_RebuildOutlinedText(benchmark::State& state) {
    Platform::FrameLoop::Reset();
    auto font = std::make_shared<Platform::GlyphFont>("BenchFont", 24, 20, 30);
    // Gives all 91 characters from space to 'z' the same box, 11 wide and 22 high with an advance
    // of 12, so the cost of the layout doesn't hang on which letters the text uses.
    for (char32_t c = U' '; c <= U'z'; ++c)
        font->SetCharacter(c, {.advance = 12, .minX = 0, .maxX = 11, .minY = -4, .maxY = 18,
                               .uvTopLeft = {0, 1}, .uvTopRight = {1, 1}, .uvBottomRight = {1, 0}, .uvBottomLeft = {0, 0}});
    auto& object = Platform::GameObject::Create("Text");
    object.AddComponent<Platform::MeshFilter>();
    object.AddComponent<Platform::MeshRenderer>();
    auto& text = object.AddComponent<Tovik::TovikText>();
    text.SetFont(font);
    // The phrase has 13 characters, so 16 copies make 208, which are then cut to exactly 200. Its
    // spaces give the wrapping places to break.
    std::string content;
    while (content.size() < 200) content += "moving house ";
    content.resize(200);
    text.SetText(content);
    // In the font's own units 200 advances of 12 come to 2,400, four times this width, so the text
    // has to wrap.
    text.SetMaxWidth(600);
    text.SetEffect(static_cast<Tovik::TextEffect>(3));
    text.SetOutlineSize(2);
    // Flips on each pass so that the colour set always differs from the one before: tinted first,
    // then white, and so on.
    bool odd = false;
    for (auto _ : state) {
        // A change of colour marks the mesh, as a text that changes each frame does.
        text.SetColor(odd ? Platform::Color::white : Platform::Color{1, 0.9f, 0.9f, 1});
        odd = !odd;
        text.UpdateView(true);
        benchmark::DoNotOptimize(text.GetMesh());
    }
    // The clean-up comes after the loop and isn't timed.
    Platform::Object::Destroy(&object);
    Platform::FrameLoop::Instance().RunFrames(1);
}
BENCHMARK(BM_RebuildOutlinedText)->Unit(benchmark::kMicrosecond);

}  // namespace
