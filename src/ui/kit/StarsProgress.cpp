/*
 * Shows one progress value across a row of stars cloned from a template, each filling over an
 * equal share of the range. SetProgress decides between jumping and animating, and both routes
 * reach SetProgressValue, which spreads the value over the stars. A rise also pulses the star that
 * the target falls in and runs the shared star effect on it. Tweens carry the component as their
 * id, so a new change or destruction can stop them together.
 */
#include "ui/kit/StarsProgress.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UITweens.h"

namespace Wendax::UI {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Vector3;

// The tolerance is relative to the larger magnitude, so 0 matches only an exact 0.
bool Near(float a, float b) { return std::fabs(a - b) <= 1e-6f * std::max(std::fabs(a), std::fabs(b)); }

// One effect is shared by all instances. The first call also registers a reset that empties it
// along with the Ui layer's process state.
std::function<void(Platform::Transform&)>& StarEffect() {
    static std::function<void(Platform::Transform&)> effect;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Ui, [] { effect = nullptr; });
    return effect;
}

}  // namespace

void StarsProgress::SetStarEffect(std::function<void(Platform::Transform&)> effect) { StarEffect() = std::move(effect); }
bool StarsProgress::HasStarEffect() { return static_cast<bool>(StarEffect()); }

void StarsProgressItem::SetProgressImmediate(float progress) {
    if (auto* fill = _fillImage.Get()) fill->SetFillAmount(progress);
}

void StarsProgress::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_progressItemsRoot);
    remap.Remap(_progressItemTemplate);
}

void StarsProgress::Initialize(bool soft) {
    if (!soft) {
        for (auto& item : _progressItems)
            if (auto* star = item.Get()) Platform::Object::Destroy(&star->GetGameObject());
        _progressItems.clear();
    }
    if (static_cast<std::int32_t>(_progressItems.size()) != _itemsCount && _itemsCount > 0) {
        auto* root = _progressItemsRoot.Get();
        auto* original = _progressItemTemplate.Get();
        for (std::int32_t i = 0; original && i < _itemsCount; ++i) {
            auto& star = Platform::Object::Instantiate(*original, root ? &root->GetTransform() : &GetTransform());
            star.GetGameObject().SetActive(true);
            _progressItems.emplace_back(&star);
        }
    }
    _progress = -1.0f;
    SetProgress(0, true);
}

void StarsProgress::SetProgressValue(float value) {
    if (Near(value, _progress)) return;
    _progress = value;
    if (_itemsCount <= 0) return;
    // With 4 stars the share is 0.25, so a value of 0.6 fills them 1, 1, 0.4 and 0: the third star
    // gets the remaining 0.1 / 0.25.
    const float share = 1.0f / static_cast<float>(_itemsCount);
    float left = value;
    for (auto& item : _progressItems) {
        if (auto* star = item.Get()) star->SetProgressImmediate(left >= share ? 1.0f : left <= 0 ? 0.0f : left / share);
        left -= share;
    }
}

std::int32_t StarsProgress::ItemIndexFor(float progress) const {
    if (_progressItems.empty() || _itemsCount <= 0) return -1;
    // With 4 stars, 0.6 gives index 2. Full progress gives 4, which the clamp brings back to the
    // last star, 3.
    const auto index = static_cast<std::int32_t>(std::floor(progress / (1.0f / static_cast<float>(_itemsCount))));
    return std::clamp(index, 0, static_cast<std::int32_t>(_progressItems.size()) - 1);
}

void StarsProgress::SetProgress(float progress, bool noAnimation) {
    // Asking again for the target already being animated leaves the running tween undisturbed.
    if (Near(progress, _targetProgress)) return;
    // This refusal comes before the target is stored, so the same value can be requested again
    // once stars exist.
    if (!noAnimation && progress >= _progress && !Near(progress, _progress) && ItemIndexFor(progress) < 0) {
        Platform::Console::LogWarning("StarsProgress '" + Name() + "': no star to animate the progress on.");
        return;
    }
    _targetProgress = progress;
    // Stops the earlier rise first; otherwise it would keep overwriting the new value.
    Tw::Tweens::Kill(this);
    // A fall is shown at once; only a rise is animated.
    if (noAnimation || progress < _progress) {
        SetProgressValue(progress);
        return;
    }
    if (Near(progress, _progress)) return;
    // The tween callbacks hold a reference they can test, rather than a bare pointer to a
    // component that may be gone.
    Platform::ObjectRef<StarsProgress> self(this);
    Tw::Tweens::To<float>([self] { return self ? self->_progress : 0.0f; },
                          [self](float value) {
                              if (self) self->SetProgressValue(value);
                          },
                          progress, RiseDuration)
        .SetUpdate(true)
        .SetId(this);
    const auto index = ItemIndexFor(progress);
    if (index < 0) return;
    auto* star = _progressItems[static_cast<std::size_t>(index)].Get();
    if (!star) return;
    if (const auto& effect = StarEffect()) effect(star->GetTransform());
    UITweens::LocalScaleTo(star->GetTransform(), Vector3::one * 1.1f, 0.3f).SetEase(Tw::Ease::OutCubic).SetUpdate(true).SetId(this);
    // The 0.3 s delay equals the growth time, so the star shrinks back only after reaching 1.1,
    // and the pulse lasts 0.5 s.
    UITweens::LocalScaleTo(star->GetTransform(), Vector3::one, 0.2f).SetEase(Tw::Ease::Linear).SetDelay(0.3f).SetUpdate(true).SetId(this);
}

void StarsProgress::ResetProgress() {
    _progress = -1.0f;
    SetProgress(0, true);
}

// Ends the rise and the star pulses, which share this id.
void StarsProgress::OnDestroy() { Tw::Tweens::Kill(this); }

}  // namespace Wendax::UI
