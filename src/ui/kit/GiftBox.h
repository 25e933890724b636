#pragma once
// A part of a 3D gift box whose material shows how full it is: the fill state and, once filled,
// a white fill colour instead of the progression tint; its animator plays it idle and open.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Wendax::UI {

/// Writes to its renderer's own material. The open animation's clip events "DoOpenVfx" and
/// "DoOpenCallback" run the actions PlayOpen kept. Main thread.
class GiftBox : public Platform::Component {
public:
    GiftBox() = default;
    /// A copy takes the settings, not the state of play.
    GiftBox(const GiftBox& other)
        : Component(other), _renderer(other._renderer), _animator(other._animator), _idleVfx(other._idleVfx),
          _progressionTint(other._progressionTint), _topBound(other._topBound), _bottomBound(other._bottomBound) {}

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

    /// Filled, trigger "Idle"; the idle effect (when there is one) plays 0.1 s later.
    void PlayIdle();
    /// Keeps both actions for the animation's events, filled, trigger "Open_Result" when
    /// `jumpOn`, else "Open"; the idle effect stops.
    void PlayOpen(bool jumpOn, std::function<void()> openVfx, std::function<void()> openCallback);
    /// Run the kept action once and forget it.
    void DoOpenVfx();
    void DoOpenCallback();

    Platform::ObjectRef<Platform::Renderer> _renderer;
    Platform::ObjectRef<Platform::Animator> _animator;
    Platform::ObjectRef<Platform::ParticleSystem> _idleVfx;
    Platform::Color _progressionTint{0.5f, 0.5f, 0.5f, 1};
    float _topBound = 0;
    float _bottomBound = 0;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GiftBox>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_renderer);
        remap.Remap(_animator);
        remap.Remap(_idleVfx);
    }
    void Awake() override;
    void OnDestroy() override;
    /// "_FillStart" and "_FillEnd": the heights of the fill range this frame.
    void Update() override;

private:
    void UpdateProgressionTint();
    void SetAnimatorTrigger(const std::string& trigger);
    void StopIdleVfx();

    float _progress = 0;
    float _overlayIntensity = 0;
    bool _isFilled = false;
    std::function<void()> _openVfx;
    std::function<void()> _openCallback;
    Platform::Subscription _clipEvents;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::GiftBox, "Wendax.UI.GiftBox")
