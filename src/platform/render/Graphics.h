#pragma once
// Drawing through the renderer interface: camera views into textures and material blits.
#include <memory>

#include "platform/math/Color.h"

namespace Platform {

class Material;
class RenderTexture;

/// What a camera asks of the renderer when it draws its view.
struct CameraView {
    Color clearColor;
    int cullingMask = -1;
};

/// The device side of drawing. The headless one fills a camera's target with the camera's clear
/// colour and gives a blit's destination the source's contents; a test or a real backend may
/// install its own. Main thread.
class IRenderer {
public:
    virtual ~IRenderer() = default;
    /// Draws the view into `target` (null: the screen).
    virtual void RenderCamera(const CameraView& view, RenderTexture* target) = 0;
    /// Draws `source` into `destination` through pass `pass` of `material` (null, pass -1: a
    /// plain copy), reading the material's properties as they are now.
    virtual void Blit(const RenderTexture& source, RenderTexture& destination, const Material* material, int pass) = 0;
};

class Graphics {
public:
    /// Null goes back to the headless renderer.
    static void SetRenderer(std::shared_ptr<IRenderer> renderer);
    static IRenderer& Renderer();
    static void Blit(const RenderTexture& source, RenderTexture& destination) { Renderer().Blit(source, destination, nullptr, -1); }
    static void Blit(const RenderTexture& source, RenderTexture& destination, const Material& material, int pass) {
        Renderer().Blit(source, destination, &material, pass);
    }
};

}  // namespace Platform
