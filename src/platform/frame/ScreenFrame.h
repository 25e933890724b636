#pragma once
// What the screen shows, drawn on the CPU: the main camera's picture with the UI over it.
#include <memory>
#include <vector>

namespace Platform {

class RenderTexture;
class Texture2D;
class Text;

/// Draws a frame: the view of the main camera, else of the screen camera (no target) of the
/// highest depth, the last found among equals, a camera of canvases only when there is no other
/// (opaque black without any), and over it the images, raw
/// images and texts of every screen-space canvas: canvases in ascending sorting order (then the
/// farther camera-space canvas first), each one's elements in hierarchy order, cut by their
/// clipping containers, faded by their canvas groups and blended by their alpha; with them, in the
/// same order, the 3D models that stand in their rectangles (mesh renderers on the "UI" layer
/// below a rectangle, see CanvasModelOf), each rectangle's drawn at its place on the screen
/// whatever its transform's world position (PaintModels). The screen is
/// scaled to the target's size. A sprite known by name only (as the content's are) shows the
/// picture the build made of it (SpritePictures), one pixel a canvas unit, a picture with borders
/// stretched by them; without a picture it is its rectangle outlined in its tint over a
/// quarter-alpha fill. Texts are drawn as they are laid out in their rectangle (Text::Layout), cut
/// at it. The same scene gives the same pixels; once its buffers have grown and its pictures are
/// loaded a frame allocates nothing. Main thread.
class ScreenFrame {
public:
    static void Draw(RenderTexture& target);
    /// The texts whose glyphs the last frame drawn showed, in drawing order (valid until the scene
    /// changes).
    static const std::vector<const Text*>& DrawnTexts();
    /// A frame of that size read back as an RGB24 picture (row 0 the bottom).
    static std::shared_ptr<Texture2D> Capture(int width, int height);
};

}  // namespace Platform
