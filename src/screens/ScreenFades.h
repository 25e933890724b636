#pragma once
// The fade of a screen with a shade behind its content: in, the shade from clear to its authored
// alpha and the content from 0 to 1; out, both to clear. On unscaled time, the tweens under `id`.
#include "platform/tween/Tween.h"
#include "platform/tween/TweenId.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/kit/UITweens.h"

namespace Game::ScreenFades {

/// `shadeAlpha` below 0 is taken from the shade on the first call and kept.
inline void In(Platform::Image* shade, float& shadeAlpha, Platform::CanvasGroup* group, float duration, Platform::Tweening::TweenId id) {
    using Wendax::UI::UITweens::AlphaTo;
    if (shade) {
        auto colour = shade->GetColor();
        if (shadeAlpha < 0.0f) shadeAlpha = colour.a;
        colour.a = 0.0f;
        shade->SetColor(colour);
        AlphaTo(*shade, shadeAlpha, duration).SetUpdate(true).SetId(id);
    }
    if (group) {
        group->SetAlpha(0.0f);
        AlphaTo(*group, 1.0f, duration).SetUpdate(true).SetId(id);
    }
}

inline void Out(Platform::Image* shade, Platform::CanvasGroup* group, float duration, Platform::Tweening::TweenId id) {
    using Wendax::UI::UITweens::AlphaTo;
    if (shade) AlphaTo(*shade, 0.0f, duration).SetUpdate(true).SetId(id);
    if (group) AlphaTo(*group, 0.0f, duration).SetEase(Platform::Tweening::Ease::OutExpo).SetUpdate(true).SetId(id);
}

}  // namespace Game::ScreenFades
