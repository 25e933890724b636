#pragma once
// Tweens of the kit's elements that reach their target through a handle, so a tween that outlives
// its object writes nowhere. They play on scaled time with the library's default ease unless the
// caller sets otherwise; none carries an id.
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"

namespace Wendax::UI::UITweens {

/// The same scale on every axis.
constexpr Platform::Vector3 Uniform(float scale) { return {scale, scale, scale}; }

Platform::Tweening::Tween LocalScaleTo(Platform::Transform& target, Platform::Vector3 end, float duration);
Platform::Tweening::Tween AlphaTo(Platform::CanvasGroup& group, float end, float duration);
/// The graphic's colour alpha; red, green and blue stay.
Platform::Tweening::Tween AlphaTo(Platform::Graphic& graphic, float end, float duration);
Platform::Tweening::Tween ColorTo(Platform::Graphic& graphic, Platform::Color end, float duration);
/// The shadow's (or outline's) effect colour.
Platform::Tweening::Tween ColorTo(Platform::Shadow& shadow, Platform::Color end, float duration);
Platform::Tweening::Tween AnchoredPositionTo(Platform::RectTransform& rect, Platform::Vector2 end, float duration);

}  // namespace Wendax::UI::UITweens
