/*
 * Turns the profile handler's flags into New or None for three badges. Each badge reads the flags
 * afresh when asked for its type and subscribes to the events that can change its answer, calling
 * UpdateState on each. The base class is set up before subscribing and torn down after
 * unsubscribing, so no event reaches a badge whose base is already gone.
 */
#include "contests/profile/ProfileNotificationBadges.h"

#include <string>

#include "contests/ProfileAvatarsController.h"
#include "contests/profile/ProfileHandler.h"

namespace Game {

using Wendax::UI::NotificationType;

namespace {

NotificationType NewWhen(bool value) { return value ? NotificationType::New : NotificationType::None; }

}  // namespace

NotificationType ProfileNotificationBadge::GetActiveNotificationType() const {
    return NewWhen(ProfileHandler::Instance().IsNotificationsActive());
}

void ProfileNotificationBadge::DeferredAwake() {
    NotificationBadge::DeferredAwake();
    auto& profile = ProfileHandler::Instance();
    // One callback serves both events because the text they carry, a name or an avatar id, is not
    // used; the state is read again from the handler.
    const auto update = [this](const std::string&) { UpdateState(); };
    _subscriptions.push_back(profile.NameChanged().Subscribe(update));
    _subscriptions.push_back(profile.AvatarsController().AvatarUpdated().Subscribe(update));
}

void ProfileNotificationBadge::DeferredOnDestroy() {
    // The callbacks hold a plain pointer to this badge, so the subscriptions must end before it
    // does.
    _subscriptions.clear();
    NotificationBadge::DeferredOnDestroy();
}

NotificationType ProfileNameNotificationBadge::GetActiveNotificationType() const {
    return NewWhen(!ProfileHandler::Instance().IsNameChanged());
}

void ProfileNameNotificationBadge::DeferredAwake() {
    NotificationBadge::DeferredAwake();
    _nameChanged = ProfileHandler::Instance().NameChanged().Subscribe([this](const std::string&) { UpdateState(); });
}

void ProfileNameNotificationBadge::DeferredOnDestroy() {
    _nameChanged.Reset();
    NotificationBadge::DeferredOnDestroy();
}

NotificationType ProfileAvatarNotificationBadge::GetActiveNotificationType() const {
    return NewWhen(ProfileHandler::Instance().AvatarsController().IsNotificationActive());
}

void ProfileAvatarNotificationBadge::DeferredAwake() {
    NotificationBadge::DeferredAwake();
    _avatarUpdated = ProfileHandler::Instance().AvatarsController().AvatarUpdated().Subscribe([this](const std::string&) { UpdateState(); });
}

void ProfileAvatarNotificationBadge::DeferredOnDestroy() {
    _avatarUpdated.Reset();
    NotificationBadge::DeferredOnDestroy();
}

}  // namespace Game
