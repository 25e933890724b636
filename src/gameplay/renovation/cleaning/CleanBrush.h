#pragma once
// The dirty windows' brush: its picture "DirtyWindows/CleanBrush" (a PNG under the content
// folder) and the shader "DirtyWindows/CleanBrushShader", a CPU program that writes the brush's
// coverage into a red-only mask as a maximum, clipped to the tile rectangle its material gives
// ("_windowTileBL", "_windowTileTR": the tile's corners relative to the brush centre in the mask's
// drawing space). Main thread.
#include <memory>

namespace Platform {
class Texture2D;
struct ShaderDraw;
}  // namespace Platform

namespace Game::CleanBrush {

inline constexpr const char* TexturePath = "DirtyWindows/CleanBrush";
inline constexpr const char* ShaderPath = "DirtyWindows/CleanBrushShader";

/// The brush picture, read once: a missing or malformed picture is one error naming it, and a
/// round brush (full inside a circle, fading over its outer quarter) stands in.
std::shared_ptr<const Platform::Texture2D> Texture();
/// The round stand-in of `size` × `size` pixels.
std::shared_ptr<Platform::Texture2D> RoundBrush(int size);
/// The shader's program: for every target pixel whose centre lies inside the drawn quad's
/// rectangle and inside the tile rectangle, red = max(red, coverage), the coverage being the
/// main texture's red × alpha at that point of the quad (nearest texel; full without a texture).
void Draw(const Platform::ShaderDraw& draw);
/// Registers the shader under ShaderPath.
void RegisterShader();

}  // namespace Game::CleanBrush
