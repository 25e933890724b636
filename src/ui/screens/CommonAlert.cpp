/*
 * Plays the appearance and closing of an alert with tweens. OnShow fills in the text, then starts
 * the shade fade, the panel's rise and a sequence that fades the panel in and, for a timed alert,
 * calls Close. OnClose stops these, runs the reverse towards the hidden position OnShow stored,
 * and destroys the alert's object at the end. The tweens carry the alert as their target, so they
 * can be stopped together.
 */
#include "ui/screens/CommonAlert.h"

#include "platform/tween/Tweens.h"

namespace Wendax {

using Platform::Tweening::Ease;
using Platform::Tweening::Tween;
using Platform::Tweening::Tweens;

namespace {

// Tweens reach their objects through handles: an object gone meanwhile is simply not written.
Tween FadeShade(Platform::ObjectRef<Platform::Image> shade, Platform::Color to, float duration) {
    return Tweens::To<Platform::Color>([shade] { return shade ? shade->GetColor() : Platform::Color(); },
                                       [shade](Platform::Color color) {
                                           if (auto* image = shade.Get()) image->SetColor(color);
                                       },
                                       to, duration);
}

Tween FadeGroup(Platform::ObjectRef<Platform::CanvasGroup> group, float to, float duration) {
    return Tweens::To<float>([group] { return group ? group->Alpha() : 0.0f; },
                             [group](float alpha) {
                                 if (auto* g = group.Get()) g->SetAlpha(alpha);
                             },
                             to, duration);
}

Tween Move(Platform::ObjectRef<Platform::GameObject> panel, Platform::Vector3 to, float duration) {
    return Tweens::To<Platform::Vector3>(
        [panel] { return panel ? panel->GetTransform().LocalPosition() : Platform::Vector3(); },
        [panel](Platform::Vector3 position) {
            if (auto* object = panel.Get()) object->GetTransform().SetLocalPosition(position);
        },
        to, duration);
}

}  // namespace

void CommonAlert::ShowText() {
    const auto& options = Options();
    std::string shown = options.Message;
    auto* view = _textView.Get();
    // Active first: the binding only rebuilds while enabled.
    if (view) view->GetGameObject().SetActive(true);
    if (auto* text = _localizedText.Get()) {
        if (options.LocalizationKey.empty()) {
            text->SetCustomText(options.Message, false);
        } else {
            // Custom text from before is dropped so that the key decides what is shown.
            text->RemoveCustomText(false);
            text->SetKey(options.LocalizationKey, options.Message, false);
        }
        text->UpdateView(true);
        // Read back because a key can yield text even when the message is empty; the view is
        // hidden only if the final text is empty.
        shown = text->Text();
    } else if (view) {
        view->SetText(options.Message);
    }
    if (view) view->GetGameObject().SetActive(!shown.empty());
}

void CommonAlert::OnShow() {
    const auto& options = Options();
    ShowText();
    if (auto* indicator = _loadingIndicator.Get()) indicator->SetActive(options.ShowLoadingIndicator);

    if (auto* shade = _shade.Get()) {
        // Saved before the alpha is cleared, because the authored colour is the fade's end value.
        _shadeColor = shade->GetColor();
        if (options.ShowShade) {
            shade->SetColor(_shadeColor.WithAlpha(0.0f));
            FadeShade(_shade, _shadeColor, ShadeFadeDuration).SetUpdate(true).SetTarget(this);
        } else {
            shade->SetColor(Platform::Color(0.0f, 0.0f, 0.0f, 0.0f));
        }
    }

    if (auto* group = _contentCanvasGroup.Get()) group->SetAlpha(0.0f);
    auto sequence = Tweens::CreateSequence();
    sequence.Append(FadeGroup(_contentCanvasGroup, 1.0f, AppearDuration).SetEase(Ease::OutCubic));
    // With a duration of 2 the alert closes after 2.3 s, 0.3 of fade and 2 of waiting; 0 or less
    // leaves it open.
    if (options.Duration > 0.0f) {
        sequence.AppendInterval(options.Duration);
        sequence.AppendCallback([this] { Close(); });
    }
    sequence.SetUpdate(true).SetTarget(this);

    if (auto* panel = _content.Get()) {
        _visiblePosition = panel->GetTransform().LocalPosition();
        // A panel at local y 0 starts from y -200, and OnClose sends it back there.
        _invisiblePosition = _visiblePosition - Platform::Vector3(0.0f, HiddenOffset, 0.0f);
        panel->GetTransform().SetLocalPosition(_invisiblePosition);
        Move(_content, _visiblePosition, AppearDuration).SetEase(Ease::OutExpo).SetUpdate(true).SetTarget(this);
    }
}

void CommonAlert::OnClose() {
    // Must come first, or the appearing tweens would write the same values as the closing ones.
    // The new tweens start from the current values, so an alert closed while half faded in goes on
    // from there.
    Tweens::Kill(this);
    if (Options().ShowShade && _shade)
        FadeShade(_shade, _shade->GetColor().WithAlpha(0.0f), ShadeFadeDuration)
            .SetEase(Ease::InCubic)
            .SetUpdate(true)
            .SetTarget(this);
    Move(_content, _invisiblePosition, AppearDuration).SetEase(Ease::InExpo).SetUpdate(true).SetTarget(this);
    Platform::ObjectRef<Platform::GameObject> self(&GetGameObject());
    // Destruction waits for this tween because it is the longest: 0.35 s against 0.3 for the move
    // and 0.2 for the shade. Making another one longer would cut it off.
    FadeGroup(_contentCanvasGroup, 0.0f, DisappearFadeDuration)
        .SetEase(Ease::InCubic)
        .SetUpdate(true)
        .SetTarget(this)
        .OnComplete([self] { Platform::Object::Destroy(self.Get()); });
}

void CommonAlert::OnDestroy() {
    // Neither the timed close nor the closing fade may run on a freed alert.
    Tweens::Kill(this);
    Alert::OnDestroy();
}

// Points a cloned alert at its own copies of the parts. A new reference field needs a line here,
// or the clone would go on using the original's part.
void CommonAlert::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_content);
    remap.Remap(_contentCanvasGroup);
    remap.Remap(_shade);
    remap.Remap(_textView);
    remap.Remap(_localizedText);
    remap.Remap(_loadingIndicator);
}

}  // namespace Wendax
