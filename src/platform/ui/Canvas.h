#pragma once
// The root of a UI tree: how and in what order its elements are drawn.
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderMode.h"

namespace Platform {

/// Canvas settings, as data. Canvases may nest; the top one is the root canvas. Canvases draw
/// in ascending SortingOrder. The camera is held by handle and reads as null once destroyed.
class Canvas : public Component {
public:
    static constexpr float DefaultPlaneDistance = 100.0f;

    Platform::RenderMode RenderMode() const { return _renderMode; }
    void SetRenderMode(Platform::RenderMode mode) { _renderMode = mode; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// Distance from the camera to the canvas plane, for ScreenSpaceCamera.
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    /// The camera that draws a ScreenSpaceCamera or WorldSpace canvas; null when none or destroyed.
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { _worldCamera = camera; }

    /// No canvas above this one.
    bool IsRootCanvas() const;
    /// The topmost canvas of this one's chain (itself when it is a root).
    Canvas& RootCanvas();

private:
    Canvas* ParentCanvas() const;

    Platform::RenderMode _renderMode = Platform::RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    float _planeDistance = DefaultPlaneDistance;
    ObjectRef<Camera> _worldCamera;
};

}  // namespace Platform
