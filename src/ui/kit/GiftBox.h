#pragma once
// A part of a 3D gift box whose material shows how full it is: the fill state and, once filled,
// a white fill colour instead of the progression tint.
#include <memory>

#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Wendax::UI {

/// Writes to its renderer's own material. Main thread.
class GiftBox : public Platform::Component {
public:
    GiftBox() = default;
    GiftBox(const GiftBox&) = default;

    float Progress() const { return _progress; }
    /// Stores it and writes it to "_FillState".
    void SetProgress(float value);
    bool IsFilled() const { return _isFilled; }
    /// "_FillColor" becomes white when filled, the progression tint otherwise.
    void SetFilled(bool value);

    Platform::ObjectRef<Platform::Renderer> _renderer;
    Platform::Color _progressionTint{0.5f, 0.5f, 0.5f, 1};

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GiftBox>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_renderer); }
    void Awake() override { UpdateProgressionTint(); }

private:
    void UpdateProgressionTint();

    float _progress = 0;
    bool _isFilled = false;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::GiftBox, "Wendax.UI.GiftBox")
