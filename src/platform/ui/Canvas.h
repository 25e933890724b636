#pragma once
// The root of a UI tree: how and in what order its elements are drawn.
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderMode.h"

namespace Platform {

/// Canvas settings, as data. Canvases may nest; the top one is the root canvas. Canvases draw
/// in ascending SortingOrder. The camera is held by handle and reads as null once destroyed.
/// One canvas unit is ScaleFactor pixels (a CanvasScaler sets it).
class Canvas : public Component {
public:
    static constexpr float DefaultPlaneDistance = 100.0f;

    Canvas() = default;
    Canvas(const Canvas&) = default;

    Platform::RenderMode RenderMode() const { return _renderMode; }
    void SetRenderMode(Platform::RenderMode mode) { _renderMode = mode; }
    /// A nested canvas sorts by its own order instead of its parent's.
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// Distance from the camera to the canvas plane, for ScreenSpaceCamera.
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    /// The camera that draws a ScreenSpaceCamera or WorldSpace canvas; null when none or destroyed.
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { _worldCamera = camera; }

    float ScaleFactor() const { return _scaleFactor; }
    /// Values that are not positive numbers are ignored.
    void SetScaleFactor(float factor);
    /// The canvas's area in screen pixels: the whole display for a root canvas drawn in screen
    /// space, else its rectangle scaled by the root canvas's factor.
    Rect PixelRect() const;

    /// No canvas above this one.
    bool IsRootCanvas() const;
    /// Lays out every root canvas of the loaded scenes now, as the end of the frame would.
    static void ForceUpdateCanvases();
    /// The topmost canvas of this one's chain (itself when it is a root).
    Canvas& RootCanvas();
    const Canvas& RootCanvas() const { return const_cast<Canvas*>(this)->RootCanvas(); }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Canvas>(*this); }
    void RemapReferences(const ObjectRemap& remap) override { remap.Remap(_worldCamera); }

private:
    Canvas* ParentCanvas() const;

    Platform::RenderMode _renderMode = Platform::RenderMode::ScreenSpaceOverlay;
    bool _overrideSorting = false;
    int _sortingOrder = 0;
    float _planeDistance = DefaultPlaneDistance;
    float _scaleFactor = 1.0f;
    ObjectRef<Camera> _worldCamera;
};

}  // namespace Platform
