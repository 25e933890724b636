/*
 * Shows a shade with a hole around a target and a text near it until a click or the back button
 * hides it. The stored options mark the hint as open: Show sets them, Hide and UpdateHole do
 * nothing without them, and Finish clears them before it runs the caller's callback. The fades are
 * tweens tagged with this object, so Show and Hide can kill the running ones before starting their
 * own.
 */
#include "narrative/ShadedHint.h"

#include <algorithm>
#include <utility>

#include "narrative/tutorials/BackButtonRegistration.h"
#include "narrative/tutorials/SurfacePoints.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

ShadedHint::~ShadedHint() { Register(false); }

void ShadedHint::Register(bool registered) { SetBackButtonRegistered(*this, _registered, registered); }

void ShadedHint::SetTextAlpha(float alpha) {
    if (auto* text = _text.Get()) {
        auto color = text->GetColor();
        color.a = alpha;
        text->SetColor(color);
    }
}

void ShadedHint::Show(std::optional<ShowOptions> options) {
    // An empty request leaves a hint already on screen as it is.
    if (!options) return;
    _showOptions = std::move(options);
    SetVisible(true);
    if (auto* shade = _shade.Get()) {
        // Padding and margin go in before UpdateHole and SetText, because the text is placed
        // against the shade's margin rectangle.
        shade->SetPadding(_showOptions->Padding);
        shade->SetMargin(_showOptions->Margin);
    }
    UpdateHole();
    SetText(_showOptions->TextKey);
    Register(true);
    // Stops a fade-out still running, whose completion would call Finish and hide the hint just
    // shown.
    Tweens::Kill(this);
    _tracking = _showOptions->TargetTrackingEnabled;
    if (!_showOptions->Animate) return;
    Platform::ObjectRef<Wendax::UI::RectHoleImage> shade = _shade;
    Platform::ObjectRef<Platform::Text> text = _text;
    if (auto* image = shade.Get()) {
        image->SetRectLerp(0.0f);
        Tweens::To<float>([shade] { return shade ? shade->RectLerp() : 0.0f; },
                          [shade](float value) {
                              if (auto* present = shade.Get()) present->SetRectLerp(value);
                          },
                          1.0f, FadeDuration)
            .SetEase(Ease::OutExpo)
            .SetUpdate(true)
            .SetId(this);
    }
    if (text) {
        // Made transparent at once, so the text does not show during the delay before its fade.
        SetTextAlpha(0.0f);
        Tweens::To<float>([text] { return text ? text->GetColor().a : 0.0f; }, [this](float value) { SetTextAlpha(value); }, 1.0f, FadeDuration)
            .SetDelay(TextFadeDelay)
            .SetUpdate(true)
            .SetId(this);
    }
}

void ShadedHint::Show(Platform::RectTransform& target, bool trackTarget, const std::string& textKey, std::function<void()> callback) {
    ShowOptions options;
    options.Target = &target;
    options.TargetTrackingEnabled = trackTarget;
    options.TextKey = textKey;
    options.Animate = true;
    options.Callback = std::move(callback);
    Show(std::move(options));
}

void ShadedHint::UpdateHole() {
    if (!_showOptions) return;
    auto* space = GetComponent<Platform::RectTransform>();
    // If the target is gone or its rectangle cannot be found, LastRect keeps its value and the
    // hole stays where it was.
    if (auto* target = _showOptions->Target.Get(); target && space)
        if (const auto rect = SurfacePoints::RectInLocalSpace(*target, *space)) _showOptions->LastRect = *rect;
    if (auto* shade = _shade.Get()) shade->SetFocusedRect(_showOptions->LastRect);
}

void ShadedHint::SetText(const std::string& key) {
    if (auto* localized = _localizedText.Get()) localized->SetKey(key);
    else if (auto* text = _text.Get()) text->SetText(key);
    auto* label = _text.Get();
    auto* textRect = label ? label->GetComponent<Platform::RectTransform>() : nullptr;
    auto* view = GetComponent<Platform::RectTransform>();
    if (!textRect || !view) return;
    // Back to the default anchor first, so the overlap is measured there and not at the place an
    // earlier Show chose.
    textRect->SetAnchors({0.0f, DefaultTextAnchor}, {1.0f, DefaultTextAnchor});
    const auto* shade = _shade.Get();
    if (!shade) return;
    const auto target = shade->MarginRect();
    const auto text = textRect->RectIn(*view);
    // Vertical spans apart: the text stays where it is.
    if (std::max(target.YMin(), text.YMin()) > std::min(target.YMax(), text.YMax())) return;
    const auto viewRect = view->GetRect();
    const float height = text.height;
    // Puts the text's anchor half its height above the target, if it fits. In a view from -500 to
    // 500 with the target's top at 100 and a text 80 high, 180 is below 500 and the anchor is (100
    // + 40 + 500) / 1000 = 0.64.
    const auto above = [&]() -> std::optional<float> {
        if (target.YMax() + height < viewRect.YMax()) return (target.YMax() + height / 2 - viewRect.YMin()) / viewRect.height;
        return std::nullopt;
    };
    // The mirror case: a target bottom at -100 gives (-100 - 40 + 500) / 1000 = 0.36.
    const auto below = [&]() -> std::optional<float> {
        if (viewRect.YMin() < target.YMin() - height) return (target.YMin() - height / 2 - viewRect.YMin()) / viewRect.height;
        return std::nullopt;
    };
    // A target in the lower half gets its text above, where there is more room, and the other side
    // is the fallback. If neither side fits, the default anchor stays.
    const bool targetBelowCentre = target.Center().y < 0.0f;
    auto anchor = targetBelowCentre ? above() : below();
    if (!anchor) anchor = targetBelowCentre ? below() : above();
    if (anchor) textRect->SetAnchors({0.0f, *anchor}, {1.0f, *anchor});
}

void ShadedHint::Hide() {
    // The options stay set until Finish, so a second Hide during the fade passes this test and
    // starts the fade again from the current values.
    if (!_showOptions) return;
    _tracking = false;
    Register(false);
    Tweens::Kill(this);
    if (!_showOptions->Animate) return Finish();
    Platform::ObjectRef<Wendax::UI::RectHoleImage> shade = _shade;
    Platform::ObjectRef<Platform::Text> text = _text;
    if (text)
        Tweens::To<float>([text] { return text ? text->GetColor().a : 0.0f; }, [this](float value) { SetTextAlpha(value); }, 0.0f, FadeDuration)
            .SetEase(Ease::OutCubic)
            .SetUpdate(true)
            .SetId(this);
    // Started even without a shade, since Finish, and with it the caller's callback, hangs on this
    // tween's completion.
    Tweens::To<float>([shade] { return shade ? shade->RectLerp() : 0.0f; },
                      [shade](float value) {
                          if (auto* present = shade.Get()) present->SetRectLerp(value);
                      },
                      0.0f, FadeDuration)
        .SetEase(Ease::OutCubic)
        .SetUpdate(true)
        .SetId(this)
        .OnComplete([this] { Finish(); });
}

void ShadedHint::Finish() {
    SetVisible(false);
    // Taken out before the options are cleared and called last, so the callback can show the next
    // hint without Finish wiping it.
    auto callback = _showOptions ? std::move(_showOptions->Callback) : nullptr;
    _showOptions.reset();
    if (callback) callback();
}

void ShadedHint::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& /*args*/) { Hide(); }

void ShadedHint::OnPointerClick(Platform::PointerEventData& /*eventData*/) { Hide(); }

void ShadedHint::Update() {
    // Only the hole follows a moving target; the text keeps the place SetText gave it.
    if (_tracking) UpdateHole();
}

void ShadedHint::OnDestroy() {
    // Gone: no callback, and off the back-button controller.
    Register(false);
    // Some of the tweens capture this object directly, so they must not outlive it.
    Tweens::Kill(this);
}

}  // namespace Game
