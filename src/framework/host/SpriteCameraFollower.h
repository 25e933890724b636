#pragma once
// Turns its object to face a camera every frame (sprites drawn in the 3D scene).
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Camera.h"

namespace Wendax {

class SpriteCameraFollower : public Platform::Component {
public:
    /// The camera it faces: the assigned one, else the main camera; null when neither exists.
    virtual Platform::Camera* GetCamera() const;
    void SetCamera(Platform::Camera* camera) { _camera = camera; }

protected:
    void Update() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SpriteCameraFollower>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_camera); }

private:
    Platform::ObjectRef<Platform::Camera> _camera;
};

}  // namespace Wendax
