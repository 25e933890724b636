#pragma once
// The keys bar of the currency reward stage: how far the stars balance has come towards the next
// key; a full key takes its stars, grants the key and flies it to the HUD's keys counter.
#include <limits>
#include <memory>

#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Game {

/// Tweens carry the bar as id and run on unscaled time. Main thread.
class KeysProgressController final : public Platform::Component {
public:
    static constexpr float AnimationDuration = 0.2f;
    static constexpr const char* Placement = "result_reward";

    KeysProgressController() = default;
    /// A copy takes the parts, not the shown fraction.
    KeysProgressController(const KeysProgressController& other) : Component(other), _fill(other._fill), _keyIcon(other._keyIcon) {}

    /// The stars balance over the stars per key (0 when the settings give none or a non-positive
    /// rate): shown at once (clamped) with `immediate`, else animated by SetProgress.
    void UpdateProgress(bool immediate);
    /// Below 1 the bar moves there; from 1 it fills, pulses the key, grants one key and moves on
    /// to `progress` - 1 (unclamped: a second key waits for the next screen).
    void SetProgress(float progress);
    void SetProgressImmediate(float progress);
    void Initialize() { UpdateProgress(true); }
    /// Takes one key's stars, grants the key and flies it to the HUD. Nothing without a positive rate.
    void GiveReward();
    /// The shown fraction; the fill's right anchor shows it clamped to [0, 1].
    float ProgressAmount() const { return _progressAmount; }
    void SetProgressAmount(float value);

    Platform::ObjectRef<Platform::RectTransform> _fill;
    Platform::ObjectRef<Platform::Image> _keyIcon;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<KeysProgressController>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_fill);
        remap.Remap(_keyIcon);
    }
    void OnDestroy() override;

private:
    /// Stars per key from the settings; 0 when there are none.
    static int Coefficient();

    float _progressAmount = std::numeric_limits<float>::lowest();
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::KeysProgressController, "Game.KeysProgressController")
