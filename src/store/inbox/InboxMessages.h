#pragma once
// The inbox's messages: the base that grows in and shrinks away, and its kinds (a house offer, a
// running game event, and a mission, whose builder nothing calls yet).
//
// Scene references are public ObjectRef members with their scene names; any may be missing.
// Main thread.
#include <functional>
#include <memory>
#include <string>

#include "game/level/LevelHudPanels.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/LocalizedTextModule.h"
#include "state/HouseOffersData.h"
#include "ui/kit/WenButton.h"

namespace Game {

class Mission;

/// One message of the inbox; collapsed (height and scale 0) until it animates in.
class InboxMessage : public Platform::Component {
public:
    static constexpr float AnimationDuration = 0.2f;
    /// The time between the starts of two messages that animate in one after another.
    static constexpr float StaggerDuration = 0.1f;

    InboxMessage() = default;
    /// A copy takes the references, type and height, not the state or the listeners.
    InboxMessage(const InboxMessage& other);

    InboxMessageType MessageType() const { return _messageType; }
    /// Collapsed: preferred height 0, content scale 0.
    void Prepare();
    /// Grows in; `callback` with the message once its stagger of 0.1 s has passed.
    void AnimateIn(std::function<void(InboxMessage&)> callback);
    /// Shrinks away (an inactive message at once), then `callback`; a running stagger completes at
    /// once so that the next message still starts.
    void AnimateOut(std::function<void()> callback);
    /// Shrinks the content of an active message, without ending its stagger.
    void Hide();
    /// Raises Selected.
    virtual void Select();
    Platform::Event<InboxMessage&>& Selected() { return _selected; }
    bool IsActive() const { return _isActive; }
    /// Full size at once, as an animated-in message ends.
    void ShowImmediate();

    InboxMessageType _messageType = InboxMessageType::None;
    Platform::ObjectRef<Wendax::UI::WenButton> _button;
    Platform::ObjectRef<Platform::LayoutElement> _layoutElement;
    Platform::ObjectRef<Platform::GameObject> _content;
    float _height = 0.0f;

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void KillTweens();

    Platform::Event<InboxMessage&> _selected;
    Platform::Tweening::Tween _animateInTween;
    bool _isActive = false;
    Platform::Subscription _click;
};

/// A house that can be put up for sale, or whose buyer's offer is ready.
class InboxHouseOfferMessage final : public InboxMessage {
public:
    InboxHouseOfferMessage() = default;
    InboxHouseOfferMessage(const InboxHouseOfferMessage& other);

    /// Keeps the offer; an offer that is ready shows its buyer's avatar and name.
    void Initialize(const HouseOfferData& houseOfferData);
    const Game::HouseOfferData& OfferData() const { return _houseOfferData; }

    Platform::ObjectRef<Platform::Image> _icon;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _title;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _shortDescription;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<InboxHouseOfferMessage>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    Game::HouseOfferData _houseOfferData;
};

/// A running game event; its view comes from the event's downloaded content.
class InboxGameEventMessage final : public InboxMessage {
public:
    InboxGameEventMessage() = default;
    InboxGameEventMessage(const InboxGameEventMessage& other) : InboxMessage(other), _viewRoot(other._viewRoot) {}

    /// Keeps the id and clones the template `view` (none: nothing) under the view root.
    void Initialize(const std::string& eventId, const std::string& view);
    const std::string& EventId() const { return _eventId; }

    Platform::ObjectRef<Platform::RectTransform> _viewRoot;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<InboxGameEventMessage>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    std::string _eventId;
};

/// A mission of a map object, also embedded in the full mission view.
class InboxMissionMessage final : public InboxMessage {
public:
    InboxMissionMessage() = default;
    InboxMissionMessage(const InboxMissionMessage& other);

    /// The map object's name, the mission's icon and its short description, from the missions.
    void Initialize(const Mission& mission);
    void UpdatePinIcon(const Mission& mission);
    void UpdateShortDescription(const Mission& mission);
    const Mission* GetMission() const { return _mission; }

    Platform::ObjectRef<Platform::Image> _icon;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _title;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _shortDescription;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<InboxMissionMessage>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    const Mission* _mission = nullptr;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::InboxMessage, "Game.InboxMessage")
PLATFORM_TYPE_NAME(Game::InboxHouseOfferMessage, "Game.InboxHouseOfferMessage")
PLATFORM_TYPE_NAME(Game::InboxGameEventMessage, "Game.InboxGameEventMessage")
PLATFORM_TYPE_NAME(Game::InboxMissionMessage, "Game.InboxMissionMessage")
