#pragma once
// Drawing through the renderer interface: camera views into textures and material blits.
#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Platform {

class Camera;
class CommandBuffer;
struct ImmediateDraw;
class Material;
class RenderTexture;
class Texture2D;

/// What a camera asks of the renderer when it draws its view.
struct CameraView {
    Color clearColor;
    int cullingMask = -1;
    /// The camera that draws, for renderers that read more of it; may be null.
    const Camera* camera = nullptr;
    /// Its pose (looking along +z of the rotation) and projection.
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
    bool orthographic = false;
    /// Half the view's height in world units (orthographic).
    float orthographicSize = 5.0f;
    /// Vertical, in degrees (perspective).
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
};

/// The device side of drawing. The default one draws on the CPU: a camera's view is its target
/// cleared to the clear colour and the enabled mesh renderers of active objects on the culling
/// mask's layers, depth-tested, each pixel the material's "_Color" (white when unset) times its
/// main texture at the mesh's first texture channel (nearest texel, clamped); both faces of a
/// triangle are drawn and multisampling is ignored, so the same scene gives the same pixels. A
/// blit without a material scales its source bilinearly. A test or a real backend may install its
/// own. Main thread.
class IRenderer {
public:
    virtual ~IRenderer() = default;
    /// Draws the view into `target` (null: the screen).
    virtual void RenderCamera(const CameraView& view, RenderTexture* target) = 0;
    /// Draws `source` into `destination` through pass `pass` of `material` (null, pass -1: a
    /// plain copy), reading the material's properties as they are now.
    virtual void Blit(const RenderTexture& source, RenderTexture& destination, const Material* material, int pass) = 0;
    /// Draws an immediate-mode triangle list (GL) over what the view drew into `target` (null:
    /// the screen). The CPU renderer: each whole triangle of the draw's matrix × vertices, seen
    /// by the view and cut at its near plane, filled in its first vertex's colour times the tint,
    /// blended by that alpha, without a depth test. A renderer that has no such drawing ignores it.
    virtual void DrawImmediate(const CameraView& /*view*/, RenderTexture* /*target*/, const ImmediateDraw& /*draw*/) {}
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
    /// A full-target copy of a picture, scaled bilinearly to the destination's size.
    static void Blit(const Texture2D& source, RenderTexture& destination);
    /// Copies the whole of `source` into `destination` with its lower left corner at pixel
    /// (dstX, dstY), unscaled; the part that falls outside the destination is cut off. Pixels are
    /// copied on the CPU.
    static void CopyTexture(RenderTexture& source, Texture2D& destination, int dstX, int dstY);
    /// Runs the list's drawing commands now, in order, on the CPU: targets, clears, view and
    /// projection (identity until set) and meshes, each drawn by its material's shader program
    /// with projection × view × matrix. A draw without a target, mesh or material, or whose
    /// shader has no program, draws nothing; compute dispatches are not run.
    static void ExecuteCommandBuffer(const CommandBuffer& commands);
};

}  // namespace Platform
