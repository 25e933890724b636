#pragma once
// What documents and code templates need of the notification badges: the registration of a badge
// kind with its duration, and the two usual views (Free, New) for a badge a template builds.
#include <string>

#include "platform/math/Vector2.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/SceneFields.h"

namespace Platform {
class GameObject;
}

namespace Wendax::UI {

/// Registers a badge kind for documents under `name`, with its "_animationDuration".
template <class TBadge>
void RegisterNotificationBadge(std::string name) {
    Platform::ComponentTypes::Register<TBadge>(std::move(name), [](Platform::ReadOnlyMembers<TBadge>& m) {
        m.Field("_animationDuration", &TBadge::_animationDuration);
    });
}

/// Adds a "Free" and a "New" view to a badge's object: pictures of `size` at its centre that take
/// no touches. For templates built in code; documents name their views themselves.
void AddNotificationBadgeViews(Platform::GameObject& badge, Platform::Vector2 size);

}  // namespace Wendax::UI
