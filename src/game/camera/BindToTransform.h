#pragma once
// Keeps a UI element over a point of the 3D world: after every frame's updates the element moves
// to where its target, plus an offset, is seen on the screen.
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Game {

/// Scene component on a UI element under a canvas; main thread.
class BindToTransform : public Platform::Component {
public:
    Platform::GameObject* BindTo() const { return _bindTo.Get(); }
    void SetBindTo(Platform::GameObject* target) { _bindTo = target; }
    Platform::Vector3 Offset() const { return _offset; }
    void SetOffset(Platform::Vector3 offset) { _offset = offset; }
    /// The camera that sees the target: the main camera when the element was created, or none;
    /// an element made before the scene's main camera exists is given it here.
    void SetWorldCamera(Platform::Camera* camera) { _worldCamera = camera; }

    /// Moves the element over the target, in its parent's layout whatever its anchors; without a
    /// target, a camera, a canvas or a parent rectangle, or when the point misses the parent's
    /// plane as its camera sees it, the element stays where it is.
    void UpdatePosition();

protected:
    void Awake() override;
    void LateUpdate() override { UpdatePosition(); }

private:
    Platform::ObjectRef<Platform::GameObject> _bindTo;
    Platform::Vector3 _offset{0, 1, 0};
    Platform::ObjectRef<Platform::Camera> _worldCamera;
    Platform::ObjectRef<Platform::RectTransform> _rectTransform;
    Platform::ObjectRef<Platform::Canvas> _canvas;
};

}  // namespace Game
