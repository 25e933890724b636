/*
 * Pops a text in with a bounce while its outline glows up, and reverses both to hide it. The Show
 * overloads and the phrase calls all end in the first Show, which cancels what an earlier Show or
 * Hide left running before it starts its own tweens and, for a positive time, a delayed Hide. Hide
 * deactivates the object once the fade has completed. The outline's full width is recorded in
 * Awake and is the distance that Show grows back to.
 */
#include "ui/kit/Announcer.h"

#include "framework/ArrayExtensions.h"
#include "framework/EngineClassesExtensions.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/TweenPresets.h"
#include "ui/kit/UITweens.h"

namespace Wendax::UI {

namespace {

namespace Tw = Platform::Tweening;

constexpr float BounceDuration = 0.4f;
constexpr float HideDuration = 0.2f;
constexpr float OutlineDuration = 0.2f;

/// The outline's alpha and distance (the same on both axes) to the given values.
void TweenOutline(Platform::Outline& outline, float alpha, float distance, Tw::Ease ease, float delay) {
    // The tweens outlive this call, so they reach the outline through a reference that is checked
    // on every read and write.
    Platform::ObjectRef<Platform::Outline> handle(&outline);
    Tw::Tweens::To<float>([handle] { return handle ? handle->EffectColor().a : 0.0f; },
                          [handle](float a) {
                              // Only the alpha is replaced, which keeps the glow colour that Show
                              // has set.
                              if (auto* o = handle.Get()) o->SetEffectColor(o->EffectColor().WithAlpha(a));
                          },
                          alpha, OutlineDuration)
        .SetEase(ease)
        .SetDelay(delay)
        .SetUpdate(true)
        .SetId(&outline);
    Tw::Tweens::To<float>([handle] { return handle ? handle->EffectDistance().x : 0.0f; },
                          [handle](float d) {
                              if (auto* o = handle.Get()) o->SetEffectDistance({d, d});
                          },
                          distance, OutlineDuration)
        .SetEase(ease)
        .SetDelay(delay)
        .SetUpdate(true)
        .SetId(&outline);
}

}  // namespace

void Announcer::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_text);
    remap.Remap(_localizedText);
    remap.Remap(_outline);
}

void Announcer::Awake() {
    if (auto* text = _text.Get()) text->SetColor(text->GetColor().WithAlpha(0));
    if (auto* outline = _outline.Get()) {
        outline->SetEffectColor(outline->EffectColor().WithAlpha(0));
        // Read before the distance is zeroed on the next line; otherwise Show would have no width
        // to return to.
        _outlineWidth = outline->EffectDistance().x;
        outline->SetEffectDistance({0, 0});
    }
}

void Announcer::OnDestroy() {
    // The outline's tweens are tagged with the outline, not with this component, so they are
    // killed by that tag.
    if (auto* outline = _outline.Get()) Tw::Tweens::Kill(outline);
}

void Announcer::Show(const Localization::LocalizedStringValue& value, float time, std::optional<Platform::Color> outlineColor) {
    const Platform::Color glow = outlineColor.value_or(_goodOutlineColor);
    GetGameObject().SetActive(true);
    // Drops the delayed hide of an earlier Show, which would cut the new text short.
    StopAllRoutines();
    auto* text = _text.Get();
    // This also drops a running hide fade, whose completion would deactivate the object under the
    // new text.
    if (text) Tw::Tweens::Kill(text);
    if (auto* localized = _localizedText.Get()) localized->SetKey(value.Key(), value.InactiveServiceText(), false);
    if (text) {
        // A bounce killed half way leaves its scale behind, so the new one starts again from 1.
        text->GetTransform().SetLocalScale(UITweens::Uniform(1));
        auto [fade, bounce] = TweenPresets::DOShowBounce(*text, BounceDuration, 1.2f, 0);
        fade.SetUpdate(true);
        bounce.SetUpdate(true);
    }
    if (auto* outline = _outline.Get()) {
        Tw::Tweens::Kill(outline);
        // The alpha restarts at 0 in the new colour, but the distance is left alone: a Show during
        // a hide widens the outline from where it stands.
        outline->SetEffectColor(glow.WithAlpha(0));
        // With its delay of 0.1 s and 0.2 s of tween the glow is complete at 0.3 s, inside the 0.4
        // s bounce.
        TweenOutline(*outline, 1, _outlineWidth, Tw::Ease::InQuad, 0.1f);
    }
    // The time counts from the end of the bounce: 0.8 hides after 1.2 s. Zero or a negative time
    // schedules nothing, and the text stays until Hide.
    if (time > 0) {
        Platform::ObjectRef<Announcer> self(this);
        Tovik::EngineClassesExtensions::Delayed(*this, [self] {
            if (auto* announcer = self.Get()) announcer->Hide();
        }, time + BounceDuration);
    }
}

void Announcer::Show(const std::string& key, const std::string& inactiveServiceText, float time, std::optional<Platform::Color> outlineColor) {
    Show(Localization::LocalizedStringValue(key, inactiveServiceText), time, outlineColor);
}

void Announcer::Show(const std::string& key, float time, std::optional<Platform::Color> outlineColor) {
    Show(key, key, time, outlineColor);
}

void Announcer::ShowPhrase(const std::vector<Localization::LocalizedStringValue>& phrases, Platform::Color outlineColor, float time) {
    // Checked first because there is no random pick from an empty list.
    if (phrases.empty()) {
        Platform::Console::LogWarning("Announcer '" + Name() + "': no phrase to show.");
        return;
    }
    Show(Tovik::ArrayExtensions::GetRandom(phrases), time, outlineColor);
}

void Announcer::ShowGood() { ShowPhrase(_good, _goodOutlineColor, PhraseTime); }
// The negative time keeps the phrase up until Hide or another Show.
void Announcer::ShowGoodInfinite() { ShowPhrase(_good, _goodOutlineColor, -1); }
void Announcer::ShowBad() { ShowPhrase(_bad, _badOutlineColor, PhraseTime); }

void Announcer::Hide() {
    if (auto* text = _text.Get()) {
        // Stops a bounce still running, so that it does not work against the shrink on the same
        // text.
        Tw::Tweens::Kill(text);
        auto [fade, shrink] = TweenPresets::DOHideBounce(*text, HideDuration, 1.05f, 0);
        Platform::ObjectRef<Announcer> self(this);
        fade.SetUpdate(true).OnComplete([self] {
            if (auto* announcer = self.Get()) announcer->GetGameObject().SetActive(false);
        });
        shrink.SetUpdate(true);
    } else {
        // With no text there is no fade to wait for, so the object goes at once.
        GetGameObject().SetActive(false);
    }
    if (auto* outline = _outline.Get()) {
        Tw::Tweens::Kill(outline);
        TweenOutline(*outline, 0, 0, Tw::Ease::OutQuad, 0);
    }
}

}  // namespace Wendax::UI
