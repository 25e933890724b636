/*
 * Builds one child object per notification type under a badge, each with its picture and a
 * NotificationBadgeView that carries the type. The badge gathers its views in DeferredAwake, so
 * the children have to be there before it runs.
 */
#include "ui/kit/NotificationBadgeKinds.h"

#include <memory>

#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/NotificationBadge.h"

namespace Wendax::UI {

// Existing views are not looked for: a second call on the same badge adds a second pair.
void AddNotificationBadgeViews(Platform::GameObject& badge, Platform::Vector2 size) {
    struct View {
        const char* name;
        NotificationType type;
        const char* sprite;
    };
    for (const auto& view : {View{"Free", NotificationType::Free, "notification_badge_free"}, View{"New", NotificationType::New, "notification_badge_new"}}) {
        auto& object = badge.CreateChild(view.name);
        auto* rect = object.GetComponent<Platform::RectTransform>();
        if (!rect) rect = &object.AddComponent<Platform::RectTransform>();
        rect->SetSizeDelta(size);
        auto& image = object.AddComponent<Platform::Image>();
        image.SetSprite(std::make_shared<const Platform::Sprite>(view.sprite));
        image.SetRaycastTarget(false);
        object.AddComponent<NotificationBadgeView>()._notificationType = view.type;
    }
}

}  // namespace Wendax::UI
