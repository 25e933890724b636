#pragma once
// A clipping container on a UI rectangle: the graphics on its object and below it are drawn and
// hit only inside its rectangle. Containers nest: the clip is the intersection of them all.
#include <memory>
#include <optional>

#include "platform/core/Type.h"
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

namespace Platform {

class GameObject;

/// Clips while enabled on an active object. Main thread.
class RectMask2D : public Component {
public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D&) = default;

    /// The rectangle, in the units of the root canvas from its lower-left corner, that clips
    /// `object`: the intersection of the rectangles of the enabled containers on it and its
    /// ancestors; none when no container clips it. Containers that do not meet clip to an empty
    /// rectangle (nothing shows, nothing is hit).
    static std::optional<Rect> ClipRectInRoot(const GameObject& object);
    /// The part of `rect` (root units) that `object`'s clip leaves visible; none when nothing of
    /// it is left. Without a clip, the whole rectangle.
    static std::optional<Rect> Visible(const GameObject& object, const Rect& rect);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectMask2D>(*this); }
};

}  // namespace Platform

PLATFORM_TYPE_NAME(Platform::RectMask2D, "Platform.RectMask2D")
