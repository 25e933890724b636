#pragma once
// A part of a 3D gift box whose material shows how full it is: the fill state and, once filled,
// a white fill colour instead of the progression tint.
#include <memory>
#include <utility>

#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Wendax::UI {

/// Writes to its renderer's own material. Main thread.
class GiftBox : public Platform::Component {
public:
    GiftBox() = default;
    GiftBox(const GiftBox&) = default;

    /// Half the box's side in its local units: the fill range spans it across.
    static constexpr float halfSize = 250.0f;

    float Progress() const { return _progress; }
    /// Stores it and writes it to "_FillState".
    void SetProgress(float value);
    bool IsFilled() const { return _isFilled; }
    /// "_FillColor" becomes white when filled, the progression tint otherwise.
    void SetFilled(bool value);

    Platform::Color ProgressionTint() const { return _progressionTint; }
    void SetProgressionTint(Platform::Color tint) {
        _progressionTint = tint;
        UpdateProgressionTint();
    }
    float OverlayIntensity() const { return _overlayIntensity; }
    /// Stores it and writes it to "_LerpValue".
    void SetOverlayIntensity(float value);
    /// The renderer's enabled flag.
    bool Visible() const;
    /// The fill range in world heights: its lowest and highest points from the box's local
    /// position and scale and `_bottomBound`, `_topBound`, through the parent's transform.
    std::pair<Platform::Vector3, Platform::Vector3> FillRange() const;

    Platform::ObjectRef<Platform::Renderer> _renderer;
    Platform::Color _progressionTint{0.5f, 0.5f, 0.5f, 1};
    float _topBound = 0;
    float _bottomBound = 0;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GiftBox>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_renderer); }
    void Awake() override { UpdateProgressionTint(); }
    /// "_FillStart" and "_FillEnd": the heights of the fill range this frame.
    void Update() override;

private:
    void UpdateProgressionTint();

    float _progress = 0;
    float _overlayIntensity = 0;
    bool _isFilled = false;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::GiftBox, "Wendax.UI.GiftBox")
