/*
 * Implements the UI side of the library: cached transforms, a layout refresh for size-limited
 * text, and a toggle with a third, undefined state. The toggle keeps its own state beside the base
 * toggle's on/off value, and clicks and setters meet in SetState, which updates both, shows the
 * matching graphics and then raises the change event. Fades run as tweens under the toggle's id,
 * which is how its destruction ends them.
 */
#include "framework/scene/UiBehaviours.h"

#include <cmath>

#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace Tovik {

void TovikUIBehaviour::Awake() {
    _transform = &GetTransform();
    _rectTransform = GetComponent<Platform::RectTransform>();
}

template <class TText>
void MaxTextSizeBase<TText>::MarkLayout() {
    if (auto* rect = GetComponent<Platform::RectTransform>()) Platform::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// The member bodies are in this source file, so a further text type needs its own instantiation
// line here.
template class MaxTextSizeBase<Platform::Text>;

namespace {

ToggleState ToState(std::optional<bool> value) {
    if (!value) return ToggleState::Undefined;
    return *value ? ToggleState::On : ToggleState::Off;
}

constexpr float FadeSeconds = 0.1f;

}  // namespace

void ThreeStateToggle::OnDestroy() {
    // The fades tween the graphics under this toggle's id.
    Platform::Tweening::Tweens::Kill(this);
}

std::optional<bool> ThreeStateToggle::State() const {
    switch (_state) {
        case ToggleState::On: return true;
        case ToggleState::Off: return false;
        case ToggleState::Undefined: break;
    }
    return std::nullopt;
}

void ThreeStateToggle::SetState(std::optional<bool> value) {
    const ToggleState state = ToState(value);
    // An unchanged state ends here, with no fade and no event.
    if (state == _state) return;
    _state = state;
    // The qualified call goes to the base and not to the override below, which would call back
    // into SetState. Undefined counts as off for the base.
    Toggle::SetIsOn(state == ToggleState::On);
    ShowGraphics(GetTransition() == Transition::None);
    onStateValueChanged.Raise(value);
}

void ThreeStateToggle::SetIsOn(bool value) {
    Toggle::SetIsOn(value);
    // Needed even when the base value does not change: going from Undefined to false leaves the
    // base off, but the state still has to become Off.
    SetState(IsOn());
}

Platform::Component* ThreeStateToggle::Group() const { throw Platform::NotSupportedException(ToggleGroupNotSupportedMessage); }

void ThreeStateToggle::SetGroup(Platform::Component*) { throw Platform::NotSupportedException(ToggleGroupNotSupportedMessage); }

// Left clicks cycle from On to Off to Undefined and back to On.
void ThreeStateToggle::OnPointerClick(Platform::PointerEventData& eventData) {
    if (eventData.Button != Platform::InputButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    switch (_state) {
        case ToggleState::On: SetState(false); break;
        case ToggleState::Off: SetState(std::nullopt); break;
        case ToggleState::Undefined: SetState(true); break;
    }
}

void ThreeStateToggle::Start() {
    // Aligns the base and the graphics with the initial state directly, as SetState would return
    // early on an equal state. onStateValueChanged is not raised here.
    Toggle::SetIsOn(_state == ToggleState::On);
    ShowGraphics(true);
}

void ThreeStateToggle::OnDidApplyAnimationProperties() {
    // An animation that makes the undefined graphic visible thereby sets the state; the small
    // threshold treats rounding remains of alpha as invisible. The field is written directly, so
    // no event or fade follows.
    if (auto* graphic = undefinedGraphic.Get(); graphic && std::abs(graphic->GetColor().a) > 1e-6f && _state != ToggleState::Undefined)
        _state = ToggleState::Undefined;
}

void ThreeStateToggle::ShowGraphics(bool instant) {
    const auto fade = [this, instant](Platform::Graphic* graphic, bool visible) {
        if (!graphic) return;
        const float alpha = visible ? 1.0f : 0.0f;
        // The tween outlives this call, so its callbacks carry a reference they can test in case
        // the graphic is destroyed midway.
        Platform::ObjectRef<Platform::Graphic> handle(graphic);
        if (instant) {
            graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
            return;
        }
        Platform::Tweening::Tweens::To<float>(
            [handle] {
                auto* g = handle.Get();
                return g ? g->GetColor().a : 0.0f;
            },
            [handle](float a) {
                if (auto* g = handle.Get()) g->SetColor(g->GetColor().WithAlpha(a));
            },
            alpha, FadeSeconds)
            .SetUpdate(true)
            .SetId(this);
    };
    // In the On state both of these graphics go to alpha 0.
    fade(undefinedGraphic.Get(), _state == ToggleState::Undefined);
    fade(offGraphic.Get(), _state == ToggleState::Off);
}

}  // namespace Tovik
