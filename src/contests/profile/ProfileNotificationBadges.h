#pragma once
// The profile's badges: on the map's profile button (New while the name was never changed or no
// avatar was confirmed), on the name (New until the first name change) and on the avatar (New
// until an avatar is confirmed).
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "ui/kit/NotificationBadge.h"

namespace Game {

/// Follows the shared profile handler's name changes and avatar updates. Main thread.
class ProfileNotificationBadge final : public Wendax::UI::NotificationBadge {
public:
    ProfileNotificationBadge() = default;
    ProfileNotificationBadge(const ProfileNotificationBadge& other) : NotificationBadge(other) {}
    Wendax::UI::NotificationType GetActiveNotificationType() const override;

protected:
    void DeferredAwake() override;
    void DeferredOnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ProfileNotificationBadge>(*this); }

private:
    std::vector<Platform::Subscription> _subscriptions;
};

/// Follows the profile handler's name changes. Main thread.
class ProfileNameNotificationBadge final : public Wendax::UI::NotificationBadge {
public:
    ProfileNameNotificationBadge() = default;
    ProfileNameNotificationBadge(const ProfileNameNotificationBadge& other) : NotificationBadge(other) {}
    Wendax::UI::NotificationType GetActiveNotificationType() const override;

protected:
    void DeferredAwake() override;
    void DeferredOnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ProfileNameNotificationBadge>(*this); }

private:
    Platform::Subscription _nameChanged;
};

/// Follows the avatars controller's updates. Main thread.
class ProfileAvatarNotificationBadge final : public Wendax::UI::NotificationBadge {
public:
    ProfileAvatarNotificationBadge() = default;
    ProfileAvatarNotificationBadge(const ProfileAvatarNotificationBadge& other) : NotificationBadge(other) {}
    Wendax::UI::NotificationType GetActiveNotificationType() const override;

protected:
    void DeferredAwake() override;
    void DeferredOnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ProfileAvatarNotificationBadge>(*this); }

private:
    Platform::Subscription _avatarUpdated;
};

}  // namespace Game
