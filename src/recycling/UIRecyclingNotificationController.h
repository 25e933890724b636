#pragma once
// The HUD's recycling button bounces while tools wait to be claimed or some slot can be filled.
#include <memory>
#include <vector>

#include "framework/DeferredBehaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/RectTransform.h"

namespace Game {

/// Bounces `_buttonRoot` on real time: to 1.03 in 0.18 s (out-sine), to 0.97 in 0.36 s (in-out-
/// sine), to 1 in 0.18 s (in-sine), a pause of 0.7 s, again; stopping scales it back to 1 in
/// 0.18 s. Listens to the running recycling through the economy's link. Main thread.
class UIRecyclingNotificationController final : public Wendax::DeferredBehaviour {
public:
    static constexpr float BounceUpDuration = 0.18f;
    static constexpr float BounceDownDuration = 0.36f;
    static constexpr float BounceBackDuration = 0.18f;
    static constexpr float BouncePause = 0.7f;
    static constexpr float StopDuration = 0.18f;

    UIRecyclingNotificationController() = default;
    UIRecyclingNotificationController(const UIRecyclingNotificationController& other)
        : DeferredBehaviour(other), _buttonRoot(other._buttonRoot) {}

    /// Bouncing while some slot can be filled or some tool waits; not without recycling.
    void UpdateState();
    bool IsBouncing() const { return _isBouncing; }
    /// Nothing when unchanged; otherwise the running tweens stop and the bounce starts or ends.
    void SetIsBouncing(bool bouncing);

    Platform::ObjectRef<Platform::RectTransform> _buttonRoot;

protected:
    void DeferredStart() override;
    void DeferredOnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIRecyclingNotificationController>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_buttonRoot); }

private:
    bool _isBouncing = false;
    std::vector<Platform::Subscription> _subscriptions;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::UIRecyclingNotificationController, "Game.UIRecyclingNotificationController")
