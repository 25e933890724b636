#pragma once
// The inbox: a panel of what waits for the player — houses that can be put up for sale or whose
// buyer's offer is ready, and running game events that show a message. Its messages are built
// anew at each opening and animate in one after another; while it is open it follows the house
// offers and the events; a tap outside it or on an event's message hides it.
//
// Scene references are public ObjectRef members with their scene names; any may be missing.
// Main thread.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/level/LevelHudPanels.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/RectTransform.h"
#include "store/inbox/InboxMessages.h"
#include "ui/kit/WenButton.h"

namespace Platform {
class Scene;
}

namespace Game {

class GameEvent;
class GameEventsController;
class HouseOffersController;

class InboxPopup final : public Platform::Component, public IInboxPopup {
public:
    static constexpr float AnimationDuration = 0.2f;
    /// Opens an event's pass screen from the inbox (event id, the popup's scene); installed by the
    /// composition root, logged while none is.
    using EventScreenOpener = std::function<void(const std::string& eventId, Platform::Scene* sourceScene)>;
    static void SetEventScreenOpener(EventScreenOpener opener);
    static bool HasEventScreenOpener();

    InboxPopup() = default;
    /// A copy takes the references, not the messages or the listeners.
    InboxPopup(const InboxPopup& other);

    /// Rebuilds the messages of the given types (none: every type). A hide still animating is
    /// completed first, and the messages of a shown popup are replaced.
    void Initialize(const InboxMessageTypes& supportedMessages) override;
    std::vector<Platform::Component*> Messages() const override;
    void Show() override;
    void Hide() override;

    void InitializeHouseOffersMessages();
    void InitializeGameEventMessages();
    /// InvalidOperationException for an offer neither ready to put up nor with a ready offer;
    /// null for an unsupported type.
    InboxMessage* InitializeHouseOfferMessage(const HouseOfferData& houseOffer);
    InboxMessage* InitializeGameEventMessage(const std::string& eventId);
    /// Not called by the game: a message per active map mission.
    void InitializeMissionsMessages();

    bool IsShown() const { return _isActive; }
    std::size_t CurrentMessagesCount() const { return _messages.size(); }
    const std::vector<Platform::ObjectRef<InboxMessage>>& MessageViews() const { return _messages; }
    /// Listeners attached now (house offers and events).
    std::size_t ListenersCount() const { return _listeners.size(); }
    Platform::Event<InboxPopup&>& Closed() { return _closed; }

    Platform::ObjectRef<Wendax::UI::WenButton> _touchBlocker;
    Platform::ObjectRef<Platform::RectTransform> _messagesRoot;
    /// The animated panel (scaled in and out).
    Platform::ObjectRef<Platform::GameObject> _view;
    std::vector<Platform::ObjectRef<InboxMessage>> _messageTemplates;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<InboxPopup>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnDestroy() override;

private:
    InboxMessage* CreateMessage(InboxMessageType type);
    void OnMessageSelected(InboxMessage& message);
    void AnimateNext(InboxMessage& previous);
    /// The end of a hide: destroys the messages and detaches the listeners.
    void CompleteHide();
    void DestroyMessages();
    void Remove(InboxMessage& message);
    void Discard(InboxMessage& message);
    void AnimateOutAndRemove(InboxMessage& message);
    InboxMessage* FindHouseMessage(const std::string& houseId) const;
    InboxMessage* FindEventMessage(const std::string& eventId) const;
    bool IsSupported(InboxMessageType type) const;
    void OnHouseOfferReady(HouseOfferData& offer);
    void OnEventsSynced();
    void OnEventStateChanged(const GameEvent& gameEvent);
    std::vector<std::string> InboxEventIds() const;

    Platform::Event<InboxPopup&> _closed;
    std::vector<Platform::ObjectRef<InboxMessage>> _messages;
    std::map<InboxMessageType, Platform::ObjectRef<InboxMessage>> _messageConfigsByType;
    bool _isActive = false;
    bool _hiding = false;
    InboxMessageTypes _supportedMessages;
    std::vector<Platform::Subscription> _listeners;
    Platform::Subscription _blockerClick;
};

namespace InboxPopupContent {
inline constexpr const char* DocumentPath = "assets/Local/InboxPopup.json";
/// Makes the inbox of the document under `parent` (the map hub's or the level HUD's root),
/// hidden; a document that does not fit is logged naming it, nothing of it stays, and null is
/// returned.
InboxPopup* Build(Platform::GameObject& parent, const std::string& documentPath = DocumentPath);
}  // namespace InboxPopupContent

}  // namespace Game

PLATFORM_TYPE_NAME(Game::InboxPopup, "Game.InboxPopup")
