#include "sdk/ui/UIZentrikToast.h"

#include <algorithm>

#include "platform/scene/Object.h"
#include "platform/runtime/FrameLoop.h"
#include "sdk/ui/ZentrikToast.h"

namespace ZentrikSdk {
namespace {

double GameTime() { return Platform::FrameLoop::Instance().Time(); }

/// The bytes of the first `count` characters of UTF-8 text (a character is never split).
std::size_t PrefixBytes(const std::string& text, std::size_t count) {
    std::size_t bytes = 0;
    for (std::size_t seen = 0; bytes < text.size(); ++bytes) {
        const bool starts = (static_cast<unsigned char>(text[bytes]) & 0xC0) != 0x80;
        if (starts && seen++ == count) break;
    }
    return bytes;
}

}  // namespace

std::string UIZentrikToast::Shortened(const std::string& text) {
    const auto bytes = PrefixBytes(text, MaxTextLength);
    return bytes < text.size() ? text.substr(0, bytes) + "..." : text;
}

// A fade of no length ends where it goes at once: the ratio would have no value.
float UIZentrikToast::Fade(float from, float to, float duration, double elapsed) {
    if (duration <= 0) return to;
    // In the duration's own precision: 0.3 s of game time is the whole of a 0.3f fade.
    const float ratio = std::min(1.0f, std::max(0.0f, static_cast<float>(elapsed) / duration));
    return from + (to - from) * ratio;
}

UIZentrikToast::UIZentrikToast(const UIZentrikToast& other)
    : Component(other),
      uiCanvasGroup(other.uiCanvasGroup),
      uiContentVerticalLayoutGroup(other.uiContentVerticalLayoutGroup),
      uiImage(other.uiImage),
      uiText(other.uiText),
      fadeDuration(other.fadeDuration) {}

void UIZentrikToast::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(uiCanvasGroup);
    remap.Remap(uiContentVerticalLayoutGroup);
    remap.Remap(uiImage);
    remap.Remap(uiText);
}

void UIZentrikToast::Awake() { SetAlpha(0); }

void UIZentrikToast::OnDestroy() { ZentrikToast::OnViewDestroyed(); }

void UIZentrikToast::SetAlpha(float alpha) {
    if (auto* group = uiCanvasGroup.Get()) group->SetAlpha(alpha);
}

void UIZentrikToast::Show(const std::string& text, float duration, Platform::Color color, ToastPosition position) {
    if (auto* label = uiText.Get()) label->SetText(Shortened(text));
    if (auto* image = uiImage.Get()) image->SetColor(color);
    if (auto* column = uiContentVerticalLayoutGroup.Get()) column->ChildAlignment = static_cast<Platform::TextAnchor>(position);
    Dismiss();
    _phase = Phase::FadeIn;
    _phaseStart = GameTime();
    _duration = duration;
    // The first step belongs to the show itself; the rest follow frame by frame.
    if (Step(_phaseStart) && IsActiveAndEnabled()) _fade = StartRoutine([this] { return Step(GameTime()); });
}

bool UIZentrikToast::Step(double now) {
    switch (_phase) {
        case Phase::FadeIn: {
            const float alpha = Fade(0, 1, fadeDuration, now - _phaseStart);
            SetAlpha(alpha);
            if (alpha != 1) return true;
            _phase = Phase::Wait;
            _phaseStart = now;
            return true;
        }
        case Phase::Wait:
            if (now < _phaseStart + _duration) return true;
            _phase = Phase::FadeOut;
            _phaseStart = now;
            [[fallthrough]];
        case Phase::FadeOut: {
            const float alpha = Fade(1, 0, fadeDuration, now - _phaseStart);
            SetAlpha(alpha);
            return alpha != 0;
        }
    }
    return false;
}

void UIZentrikToast::Dismiss() {
    StopRoutine(_fade);
    _fade = {};
    SetAlpha(0);
}

}  // namespace ZentrikSdk
