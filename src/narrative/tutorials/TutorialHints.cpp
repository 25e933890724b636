/*
 * Shows hand hints that point at something in the game or the UI. A show call fills a params
 * object that knows where the hint belongs, and ShowAfter runs ShowImpl at once or after a delay.
 * For the tapping, sliding, rubbing and holding hands, ShowImpl asks the params for a point, which
 * the ITutorialSurface converts into the coordinates Place writes. The tapping, sliding and
 * holding hands then loop a tween sequence until it is killed. Delayed calls and sequences carry
 * the hint as id, so a single Kill in HideImmediate or OnDestroy stops them.
 */
#include "narrative/tutorials/TutorialHints.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Tweening::Tweens;

namespace {

Platform::Vector2 WorldPoint(const ITutorialSurface& surface, TrackedPoint& point) {
    // Remembers the target's world position, so the hint stays at the last known place once the
    // target is gone. The conversion runs on each call, so a remembered point still moves with the
    // camera.
    if (auto* target = point.Target.Get()) point.Last = target->Position();
    return surface.GameCameraToSurfacePoint(point.Last + point.Offset);
}

/// Scales the object's transform to `scale` over `duration`, as part of a hint's sequence.
Platform::Tweening::Tween ScaleTo(Platform::Transform& transform, float scale, float duration) {
    // The tween can outlive the transform, so both callbacks go through this reference and do
    // nothing harmful once the object is gone.
    TransformRef held(&transform);
    return Tweens::To<Platform::Vector3>(
        [held] { return held ? held->LocalScale() : Platform::Vector3::one; },
        [held](Platform::Vector3 value) {
            if (held) held->SetLocalScale(value);
        },
        Platform::Vector3{scale, scale, scale}, duration);
}

void SetSprite(const Platform::ObjectRef<Platform::Image>& image, const std::shared_ptr<const Platform::Sprite>& sprite) {
    if (auto* present = image.Get()) present->SetSprite(sprite);
}

}  // namespace

void TutorialBase::HideImmediate() {
    // Cancels a show still waiting in ShowAfter as well as a running loop; otherwise the hint
    // could come back after it was hidden.
    Tweens::Kill(this);
    GetGameObject().SetActive(false);
    DropParams();
}

// An inactive parent also makes this false, since the whole hierarchy counts and not just the
// hint's own flag.
bool TutorialBase::IsVisible() const { return HasParams() && GetGameObject().ActiveInHierarchy(); }

void TutorialBase::ShowAfter(float delay) {
    // Zero or a negative delay shows the hint within this call, so the params and the surface must
    // already be set.
    if (delay <= 0.0f) return ShowImpl();
    Tweens::DelayedCall(delay, [this] { ShowImpl(); }, true).SetId(this);
}

void TutorialBase::Place(Platform::Vector2 point) {
    if (auto* rect = GetComponent<Platform::RectTransform>()) rect->SetAnchoredPosition(point);
}

// The delayed call and the sequences' callbacks hold a plain pointer to this hint, so they must
// not run after it is destroyed.
void TutorialBase::OnDestroy() { Tweens::Kill(this); }

// Tapping hand.

Platform::Vector2 ClickTutorial::BindToWorldPosition::Point(const ITutorialSurface& surface) {
    return surface.GameCameraToSurfacePoint(Position + Offset);
}
Platform::Vector2 ClickTutorial::BindToUiPosition::Point(const ITutorialSurface& surface) {
    return surface.UiToSurfacePoint(Position + Offset);
}
Platform::Vector2 ClickTutorial::BindToUiObject::Point(const ITutorialSurface& surface) {
    auto* target = Target.Get();
    auto* rect = target ? target->GetGameObject().GetComponent<Platform::RectTransform>() : nullptr;
    // A target that is gone or has no RectTransform leaves Last as it was, and the hint keeps its
    // place.
    if (rect) {
        const auto point = surface.UiObjectToSurfacePoint(*rect, Offset);
        Last = {point.x, point.y, 0.0f};
    }
    return {Last.x, Last.y};
}
Platform::Vector2 ClickTutorial::BindToObject::Point(const ITutorialSurface& surface) {
    if (auto* target = Target.Get()) {
        const auto point = surface.GameCameraToSurfacePoint(target->Position() + Offset);
        // Last holds the converted point with the offset included, not a world position. Once the
        // target is gone the hint stays still on the surface, even if the camera moves; the
        // sliding hand's WorldPoint converts again instead.
        Last = {point.x, point.y, 0.0f};
    }
    return {Last.x, Last.y};
}

void ClickTutorial::ShowBindedToWorldPosition(Platform::Vector3 position, Platform::Vector3 offset, float delay) {
    // The lambda captures the arguments by reference, so it has to run before this method returns
    // and can't be kept for the delayed show. The other show methods rely on the same.
    ShowNew<BindToWorldPosition>(delay, [&](auto& params) {
        params.Position = position;
        params.Offset = offset;
    });
}

void ClickTutorial::ShowBindedToUiPosition(Platform::Vector3 position, Platform::Vector3 offset, float delay) {
    ShowNew<BindToUiPosition>(delay, [&](auto& params) {
        params.Position = position;
        params.Offset = offset;
    });
}

void ClickTutorial::ShowBindedToUiObject(Platform::Transform* target, Platform::Vector3 offset, bool tracking, float delay) {
    ShowNew<BindToUiObject>(delay, [&](auto& params) {
        params.Target = target;
        params.Offset = offset;
        params.TrackingEnabled = tracking;
    });
}

void ClickTutorial::ShowBindedToObject(Platform::Transform* target, Platform::Vector3 offset, bool tracking, float delay) {
    ShowNew<BindToObject>(delay, [&](auto& params) {
        params.Target = target;
        params.Offset = offset;
        params.TrackingEnabled = tracking;
    });
}

void ClickTutorial::SetArt(Platform::Image* image, std::shared_ptr<const Platform::Sprite> normal,
                           std::shared_ptr<const Platform::Sprite> pressed) {
    _image = image;
    _normal = std::move(normal);
    _pressed = std::move(pressed);
}

void ClickTutorial::ShowImpl() {
    if (!_params || !_surface) return;
    SetSprite(_image, _normal);
    Place(_params->Point(*_surface));
    GetGameObject().SetActive(true);
    // Without a hand image the hint's own transform is scaled instead.
    auto& hand = _image ? _image->GetTransform() : GetTransform();
    auto sequence = Tweens::CreateSequence();
    // One round holds at least one press, so a count of 0 still gives one. A count of 3 gives
    // three presses in a row, then a single NormalHoldTime before the loop starts again.
    for (std::int32_t click = 0; click < std::max(1, _params->ClicksCount); ++click) {
        sequence.Append(ScaleTo(hand, PressScale, PressTime));
        sequence.AppendCallback([this] { SetSprite(_image, _pressed); });
        sequence.AppendInterval(PressHoldTime);
        sequence.AppendCallback([this] { SetSprite(_image, _normal); });
        // Back to full size, so the next press and the next loop start from the same scale.
        sequence.Append(ScaleTo(hand, 1.0f, PressTime));
    }
    sequence.AppendInterval(NormalHoldTime);
    sequence.SetLoops(-1).SetUpdate(true).SetId(this);
}

void ClickTutorial::Update() {
    // Params that don't follow keep the place ShowImpl gave them; the others are worked out again
    // each frame.
    if (_params && _surface && _params->Follows()) Place(_params->Point(*_surface));
}

// Sliding hand.

Platform::Vector2 SlideTutorial::BindToObject::From(const ITutorialSurface& surface) { return WorldPoint(surface, Start); }
Platform::Vector2 SlideTutorial::BindToObject::To(const ITutorialSurface& surface) { return WorldPoint(surface, End); }
Platform::Vector2 SlideTutorial::BindToObjectsPair::From(const ITutorialSurface& surface) { return WorldPoint(surface, Source); }
Platform::Vector2 SlideTutorial::BindToObjectsPair::To(const ITutorialSurface& surface) {
    return WorldPoint(surface, Destination);
}
Platform::Vector2 SlideTutorial::BindToWorldPosition::From(const ITutorialSurface& surface) {
    return surface.GameCameraToSurfacePoint(FromPosition);
}
Platform::Vector2 SlideTutorial::BindToWorldPosition::To(const ITutorialSurface& surface) {
    return surface.GameCameraToSurfacePoint(ToPosition);
}

void SlideTutorial::ShowBindedToObject(Platform::Transform* target, Platform::Vector3 fromOffset, Platform::Vector3 toOffset, float delay) {
    ShowNew<BindToObject>(delay, [&](auto& params) {
        // Both ends track the same target and differ just in their offsets, so the whole path
        // moves along with it.
        params.Start = {target, fromOffset, {}};
        params.End = {target, toOffset, {}};
    });
}

void SlideTutorial::ShowBindedToObjectPair(Platform::Transform* source, Platform::Vector3 sourceOffset, Platform::Transform* destination,
                                           Platform::Vector3 destinationOffset, float delay) {
    ShowNew<BindToObjectsPair>(delay, [&](auto& params) {
        params.Source = {source, sourceOffset, {}};
        params.Destination = {destination, destinationOffset, {}};
    });
}

void SlideTutorial::ShowBindedToWorldPosition(Platform::Vector3 from, Platform::Vector3 to, float delay) {
    ShowNew<BindToWorldPosition>(delay, [&](auto& params) {
        params.FromPosition = from;
        params.ToPosition = to;
    });
}

void SlideTutorial::SetHandVisibility(bool visible) {
    // Switches the image component and leaves the object and the running sequence alone, so the
    // hand goes on moving unseen. The next ShowImpl enables it again.
    if (auto* hand = _hand.Get()) hand->SetEnabled(visible);
}

void SlideTutorial::PlaceAt(float t) {
    if (!_params || !_surface) return;
    // Both ends are asked for again at each step, so the path follows targets that move during the
    // slide.
    const auto from = _params->From(*_surface);
    const auto to = _params->To(*_surface);
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    // A straight line between the ends: from x 100 to x 300, t = 0.25 gives 100 + 200 * 0.25 =
    // 150. The clamp keeps the hand from leaving the path.
    Place(from + (to - from) * clamped);
}

void SlideTutorial::ShowImpl() {
    if (!_params || !_surface) return;
    const auto from = _params->From(*_surface);
    const auto to = _params->To(*_surface);
    // Speed is in surface units per second, so 300 units at speed 600 take 0.5 seconds. The time
    // is fixed at the show, even if the ends move apart later; a speed of zero or less gives a
    // duration of 0.
    const float duration = _handMovementSpeed > 0.0f ? (to - from).Magnitude() / _handMovementSpeed : 0.0f;
    Platform::ObjectRef<Platform::Image> hand = _hand;
    // Every show draws the hand again, whatever an earlier show asked.
    if (auto* image = hand.Get()) {
        // Alpha 0 keeps the hand unseen until the first fade in, as it isn't placed before the
        // sequence's first callback.
        image->SetColor({1, 1, 1, 0});
        image->SetEnabled(true);
        image->GetGameObject().SetActive(true);
    }
    GetGameObject().SetActive(true);
    auto fade = [hand](float alpha) {
        return Tweens::To<float>(
            [hand] { return hand ? hand->GetColor().a : 0.0f; },
            [hand](float value) {
                if (auto* image = hand.Get()) {
                    auto color = image->GetColor();
                    color.a = value;
                    image->SetColor(color);
                }
            },
            alpha, FadeTime);
    };
    auto sequence = Tweens::CreateSequence();
    // Returns the hand to the start while it is still transparent, so the jump back from the end
    // of the last round isn't seen.
    sequence.AppendCallback([this] { PlaceAt(0.0f); });
    sequence.Append(fade(1.0f));
    // Drives the progress along the path and not a position, which lets PlaceAt work out both ends
    // afresh.
    auto move = Tweens::Virtual<float>(0.0f, 1.0f, duration, [this](float t) { PlaceAt(t); });
    move.SetEase(Platform::Tweening::Ease::OutQuad);
    sequence.Append(move);
    sequence.Append(fade(0.0f));
    sequence.AppendInterval(_pauseBeforeRepeat);
    sequence.SetLoops(-1).SetUpdate(true).SetId(this);
}

// Rubbing hand.

Platform::Vector2 RubTutorial::Params::Point(const ITutorialSurface& surface) {
    // Keeps the last world position, so losing the target leaves the hand rubbing at the place
    // where it was last found.
    if (auto* target = Target.Get()) _last = target->Position();
    return surface.GameCameraToSurfacePoint(_last + Offset);
}
Platform::Vector2 RubTutorial::BindToWorldPosition::Point(const ITutorialSurface& surface) {
    return surface.GameCameraToSurfacePoint(Position + Offset);
}

void RubTutorial::ShowBindedToObject(Platform::Transform* target, Platform::Vector3 offset, float delay) {
    ShowNew<Params>(delay, [&](auto& params) {
        params.Target = target;
        params.Offset = offset;
    });
}

void RubTutorial::ShowBindedToWorldPosition(Platform::Vector3 position, Platform::Vector3 offset, float delay) {
    ShowNew<BindToWorldPosition>(delay, [&](auto& params) {
        params.Position = position;
        params.Offset = offset;
    });
}

void RubTutorial::ShowImpl() {
    if (!_params || !_surface) return;
    GetGameObject().SetActive(true);
    // Places the hand once and starts no tween here, unlike the tapping, sliding and holding
    // hands.
    Place(_params->Point(*_surface));
}

// Tap-and-hold hand.

Platform::Vector2 TapAndHoldTutorial::BindToWorldPosition::Point(const ITutorialSurface& surface) {
    return surface.GameCameraToSurfacePoint(Position + Offset);
}

void TapAndHoldTutorial::ShowBindedToWorldPosition(Platform::Vector3 position, Platform::Vector3 offset, float delay) {
    ShowNew<BindToWorldPosition>(delay, [&](auto& params) {
        params.Position = position;
        params.Offset = offset;
    });
}

void TapAndHoldTutorial::SetArt(Platform::Image* hand, Platform::Image* progressBackground, Platform::Image* progress,
                                std::shared_ptr<const Platform::Sprite> normal, std::shared_ptr<const Platform::Sprite> pressed) {
    _hand = hand;
    _progressBackground = progressBackground;
    _progress = progress;
    _normal = std::move(normal);
    _pressed = std::move(pressed);
}

void TapAndHoldTutorial::ShowProgress(bool shown) {
    // Background and progress are checked separately, so a hint with just one of them still works.
    if (auto* background = _progressBackground.Get()) background->GetGameObject().SetActive(shown);
    if (auto* progress = _progress.Get()) progress->GetGameObject().SetActive(shown);
}

void TapAndHoldTutorial::ShowImpl() {
    if (!_params || !_surface) return;
    // Clears what an earlier show stopped in the middle of a hold may have left on, before the
    // hint becomes active.
    ShowProgress(false);
    if (auto* hand = _hand.Get()) hand->GetGameObject().SetActive(true);
    SetSprite(_hand, _normal);
    Place(_params->Point(*_surface));
    GetGameObject().SetActive(true);
    auto& hand = _hand ? _hand->GetTransform() : GetTransform();
    Platform::ObjectRef<Platform::Image> progress = _progress;
    auto sequence = Tweens::CreateSequence();
    sequence.Append(ScaleTo(hand, PressScale, PressTime));
    sequence.AppendCallback([this, progress] {
        SetSprite(_hand, _pressed);
        ShowProgress(true);
        // Emptied at once, so the full bar of the previous round doesn't show before the new
        // tween's first step.
        if (auto* fill = progress.Get()) fill->SetFillAmount(0.0f);
        // This tween runs beside the sequence and not inside it, over the same PressHoldTime as
        // the interval below, so the bar fills up as the hand lets go. It needs its own unscaled
        // update to keep pace, and its own id so that killing the hint's tweens stops it too.
        Tweens::Virtual<float>(0.0f, 1.0f, PressHoldTime, [progress](float value) {
            if (auto* fill = progress.Get()) fill->SetFillAmount(value);
        })
            .SetEase(Platform::Tweening::Ease::Linear)
            .SetUpdate(true)
            .SetId(this);
    });
    sequence.AppendInterval(PressHoldTime);
    sequence.AppendCallback([this] {
        SetSprite(_hand, _normal);
        ShowProgress(false);
    });
    sequence.Append(ScaleTo(hand, 1.0f, PressTime));
    sequence.AppendInterval(NormalHoldTime);
    sequence.SetLoops(-1).SetUpdate(true).SetId(this);
}

void TapAndHoldTutorial::Update() {
    // The world position is fixed, but its point on the surface changes when the camera moves, so
    // the hand is placed again each frame.
    if (_params && _surface) Place(_params->Point(*_surface));
}

// Needs neither params nor a surface: the object is switched on where it stands, and no tween is
// started here.
void ZoomTutorial::ShowImpl() { GetGameObject().SetActive(true); }

}  // namespace Game
