/*
 * Builds inbox messages from templates and runs their life inside one popup. Initialize fills
 * _messages from the house offers and the events and attaches listeners; Show, called after it,
 * scales the view in and starts the first message, and each finished message starts the next. Hide
 * plays this back, and CompleteHide then destroys the messages and drops the listeners. Callbacks
 * hold an ObjectRef to the popup instead of a bare pointer, and its own tweens carry it as their
 * id, so Tweens::Kill(this) stops them together. Build creates the popup and its templates from a
 * document.
 */
#include "store/inbox/InboxPopup.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "events/GameEventsController.h"
#include "map/HouseOffersController.h"
#include "platform/assets/Asset.h"
#include "platform/assets/AssetErrors.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Resources.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "screens/ContentParts.h"
#include "state/MissionsData.h"
#include "store/StoreEventOffers.h"
#include "store/StoreOffersHandler.h"
#include "ui/kit/UITweens.h"
#include "ui/screens/ScreenDocument.h"

namespace Game {

namespace {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;
using State = GameEvent::State;

// Half of AnimationDuration: the view scales for 0.2 s and the first message starts at 0.1 s,
// while the panel is still growing.
constexpr float StartDelay = 0.1f;
constexpr const char* InboxMessageSource = "inbox_message";

// The opener and its registration are created together on the first call. The registered callback
// empties the opener, after which a selected event message only logs a warning until a new opener
// is set.
InboxPopup::EventScreenOpener& Opener() {
    static InboxPopup::EventScreenOpener opener;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Store, [] { opener = nullptr; });
    return opener;
}

// Events are reached through the store's offers handler. Without a current handler the popup
// builds no event messages and attaches no event listeners, even if a GameEventsController is
// running.
GameEventsController* Events() {
    auto* handler = StoreOffersHandler::Current();
    return handler ? handler->EventsController() : nullptr;
}

// With no view it waits for the same 0.2 s instead, so `done` still runs and a hide can complete.
// Both paths set `id`, which is what lets Tweens::Kill reach them.
void ScaleView(Platform::GameObject* view, float scale, Ease ease, const void* id, std::function<void()> done) {
    if (!view) {
        auto delay = Tweens::DelayedCall(InboxPopup::AnimationDuration, std::move(done), true);
        delay.SetId(id);
        return;
    }
    auto tween = Wendax::UI::UITweens::LocalScaleTo(view->GetTransform(), {scale, scale, scale}, InboxPopup::AnimationDuration);
    tween.SetEase(ease).SetUpdate(true).SetId(id);
    if (done) tween.OnComplete(std::move(done));
}

}  // namespace

void InboxPopup::SetEventScreenOpener(EventScreenOpener opener) { Opener() = std::move(opener); }

bool InboxPopup::HasEventScreenOpener() { return static_cast<bool>(Opener()); }

// _messageConfigsByType also stays empty in a copy. Its handles would lead to the source's
// templates, whereas CreateMessage refills it from _messageTemplates, which RemapReferences
// redirects.
InboxPopup::InboxPopup(const InboxPopup& other)
    : Component(other),
      IInboxPopup(),
      _touchBlocker(other._touchBlocker),
      _messagesRoot(other._messagesRoot),
      _view(other._view),
      _messageTemplates(other._messageTemplates) {}

void InboxPopup::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_touchBlocker);
    remap.Remap(_messagesRoot);
    remap.Remap(_view);
    for (auto& message : _messageTemplates) remap.Remap(message);
}

void InboxPopup::Awake() {
    auto* blocker = _touchBlocker.Get();
    if (!blocker) return;
    // The handle gives null once the popup is gone, so a late click does nothing. The other
    // callbacks in this class use the same pattern.
    Platform::ObjectRef<InboxPopup> self(this);
    _blockerClick = blocker->OnClick().Subscribe([self] {
        if (auto* me = self.Get()) me->Hide();
    });
}

void InboxPopup::OnDestroy() {
    Tweens::Kill(this);
    _listeners.clear();
    _blockerClick.Reset();
}

// Building.

void InboxPopup::Initialize(const InboxMessageTypes& supportedMessages) {
    // Old messages and listeners go first: a pending hide ends now, a shown popup drops its own.
    if (_hiding)
        CompleteHide();
    else if (_isActive) {
        Tweens::Kill(this);
        DestroyMessages();
        _listeners.clear();
    }
    _messages.clear();
    // Must be set before the two builders run, because they ask IsSupported. House messages are
    // built first and CreateMessage appends, so they come before the event messages in the list
    // and in the opening animation.
    _supportedMessages = supportedMessages;
    InitializeHouseOffersMessages();
    InitializeGameEventMessages();
    // Zero is the scale from which Show grows the view to 1. A popup already shown keeps its
    // scale, since Show returns early for it and would not bring the view back.
    if (!_isActive)
        if (auto* view = _view.Get()) view->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    for (const auto& message : _messages)
        if (auto* m = message.Get()) m->Prepare();
}

// An empty filter admits every type. A filter holding just GameEvent makes
// InitializeHouseOfferMessage return null for each offer, while event messages are still built.
bool InboxPopup::IsSupported(InboxMessageType type) const { return !_supportedMessages || _supportedMessages->contains(type); }

void InboxPopup::InitializeHouseOffersMessages() {
    auto* offers = HouseOffersController::Current();
    if (!offers) return;
    // In the loop the call stands to the left of `|| any`. The other way round, the first success
    // would short-circuit the later calls, and three ready offers would give one message instead
    // of three.
    bool any = false;
    for (const auto& offer : offers->GetHouseOffers())
        if (offer.State == HouseOfferState::ReadyToPutOn || offer.State == HouseOfferState::OfferIsReady)
            any = InitializeHouseOfferMessage(offer) != nullptr || any;
    if (!any) return;
    Platform::ObjectRef<InboxPopup> self(this);
    // A house put up for auction loses its message at once, without the out animation that a
    // replaced message gets. A house with no message in the list is ignored.
    _listeners.push_back(offers->HousePutUpOnAuction().Subscribe([self](HouseOfferData& offer) {
        auto* me = self.Get();
        if (auto* message = me ? me->FindHouseMessage(offer.HouseId) : nullptr) me->Remove(*message);
    }));
    _listeners.push_back(offers->HouseOfferReady().Subscribe([self](HouseOfferData& offer) {
        if (auto* me = self.Get()) me->OnHouseOfferReady(offer);
    }));
}

// The state picks the type, and a state other than these two throws even if house messages are
// unsupported. InitializeHouseOffersMessages filters the states first; OnHouseOfferReady does not,
// so it relies on its event bringing an offer in one of them.
InboxMessage* InboxPopup::InitializeHouseOfferMessage(const HouseOfferData& houseOffer) {
    InboxMessageType type = InboxMessageType::None;
    if (houseOffer.State == HouseOfferState::ReadyToPutOn)
        type = InboxMessageType::HouseOfferReadyToPutUp;
    else if (houseOffer.State == HouseOfferState::OfferIsReady)
        type = InboxMessageType::HouseOfferIsReady;
    else
        throw Platform::InvalidOperationException("The house offer state " + std::to_string(static_cast<std::int32_t>(houseOffer.State)) +
                                                  " has no inbox message.");
    if (!IsSupported(type)) return nullptr;
    auto* message = dynamic_cast<InboxHouseOfferMessage*>(CreateMessage(type));
    if (!message) return nullptr;
    message->Initialize(houseOffer);
    return message;
}

// Both the first build and OnEventsSynced take their ids from here, so they agree on which events
// belong in the inbox. The order is that of GetActiveEvents.
std::vector<std::string> InboxPopup::InboxEventIds() const {
    std::vector<std::string> ids;
    auto* events = Events();
    if (!events) return ids;
    const StoreEventOffers offers(*events);
    for (const auto* record : events->GetActiveEvents())
        if (offers.IsEventInboxMessageAvailable(record->Id)) ids.push_back(record->Id);
    return ids;
}

void InboxPopup::InitializeGameEventMessages() {
    if (!IsSupported(InboxMessageType::GameEvent)) return;
    auto* events = Events();
    if (!events) return;
    for (const auto& id : InboxEventIds()) InitializeGameEventMessage(id);
    // The listeners are attached even if no event has a message yet, so one that starts or is
    // synced while the popup is open can still get its message.
    Platform::ObjectRef<InboxPopup> self(this);
    _listeners.push_back(events->EventsSynced().Subscribe([self](const GameEventsController&) {
        if (auto* me = self.Get()) me->OnEventsSynced();
    }));
    _listeners.push_back(events->EventStateChanged().Subscribe([self](const GameEvent& gameEvent) {
        if (auto* me = self.Get()) me->OnEventStateChanged(gameEvent);
    }));
}

InboxMessage* InboxPopup::InitializeGameEventMessage(const std::string& eventId) {
    auto* message = dynamic_cast<InboxGameEventMessage*>(CreateMessage(InboxMessageType::GameEvent));
    if (!message) return nullptr;
    auto* events = Events();
    message->Initialize(eventId, events ? StoreEventOffers(*events).GetEventInboxMessageView(eventId) : std::string());
    return message;
}

void InboxPopup::InitializeMissionsMessages() {
    const auto* missions = GameFlowLinks::Missions();
    if (!missions) return;
    // The type is chosen before the support check, so a mission of another type throws even when
    // the popup's filter admits no mission messages.
    for (const auto* mission : missions->GetMapActiveMissions()) {
        InboxMessageType type = InboxMessageType::None;
        switch (mission->MissionType) {
            case MissionType::CompleteLevel: type = InboxMessageType::DefaultLevelMission; break;
            case MissionType::CompleteSortingLevel: type = InboxMessageType::SortingLevelMission; break;
            default:
                throw Platform::NotImplementedException("The mission type " + std::to_string(static_cast<std::int32_t>(mission->MissionType)) +
                                                        " has no inbox message.");
        }
        if (!IsSupported(type)) continue;
        if (auto* message = dynamic_cast<InboxMissionMessage*>(CreateMessage(type))) message->Initialize(*mission);
    }
}

InboxMessage* InboxPopup::CreateMessage(InboxMessageType type) {
    // Filled on the first call and then kept. emplace does not overwrite, so of two templates with
    // the same type the first one in _messageTemplates is used; templates added once the map has
    // entries are not picked up.
    if (_messageConfigsByType.empty())
        for (const auto& handle : _messageTemplates)
            if (auto* message = handle.Get()) _messageConfigsByType.emplace(message->MessageType(), handle);
    const auto found = _messageConfigsByType.find(type);
    auto* templateMessage = found == _messageConfigsByType.end() ? nullptr : found->second.Get();
    if (!templateMessage) {
        Platform::Console::LogError("Inbox: no message template of type " + std::to_string(static_cast<std::int32_t>(type)) + ".");
        return nullptr;
    }
    // Without a messages root the copies go directly under the popup.
    auto* root = _messagesRoot.Get();
    auto& message = Platform::Object::Instantiate(*templateMessage, root ? &root->GetTransform() : &GetTransform());
    message.GetGameObject().SetActive(true);
    Platform::ObjectRef<InboxPopup> self(this);
    // The subscription lives with the message's event, which goes with the message.
    message.Selected().SubscribeForever([self](InboxMessage& selected) {
        if (auto* me = self.Get()) me->OnMessageSelected(selected);
    });
    // List order is also animation order, as AnimateNext steps through _messages by position. The
    // message is listed before its caller has initialized it.
    _messages.emplace_back(&message);
    return &message;
}

std::vector<Platform::Component*> InboxPopup::Messages() const {
    std::vector<Platform::Component*> messages;
    for (const auto& handle : _messages)
        if (auto* message = handle.Get()) messages.push_back(message);
    return messages;
}

// Showing and hiding.

void InboxPopup::Show() {
    // Initialize has to come first: it builds the messages and completes a hide still in progress,
    // so _hiding is false by the time the popup opens.
    if (_isActive) return;
    _isActive = true;
    GetGameObject().SetActive(true);
    ScaleView(_view.Get(), 1.0f, Ease::OutBack, this, nullptr);
    Platform::ObjectRef<InboxPopup> self(this);
    // The delay carries the popup as its id, so Hide or OnDestroy within the first 0.1 s cancels
    // it. The first message is looked up when the delay ends, not now, because a listener may have
    // changed the list in between.
    Tweens::DelayedCall(StartDelay, [self] {
        auto* me = self.Get();
        if (!me || me->_messages.empty()) return;
        if (auto* first = me->_messages.front().Get())
            first->AnimateIn([self](InboxMessage& done) {
                if (auto* popup = self.Get()) popup->AnimateNext(done);
            });
    }, true).SetId(this);
}

// Finds its place from the message that just finished, so the chain follows the list as it is now.
// With A, B and C, the end of A starts B, the end of B starts C, and the end of C stops the chain.
// It also stops if the popup was hidden or `previous` has left the list.
void InboxPopup::AnimateNext(InboxMessage& previous) {
    if (!_isActive) return;
    const auto at = std::find(_messages.begin(), _messages.end(), Platform::ObjectRef<InboxMessage>(&previous));
    if (at == _messages.end() || at + 1 == _messages.end()) return;
    auto* next = (at + 1)->Get();
    if (!next) return;
    Platform::ObjectRef<InboxPopup> self(this);
    next->AnimateIn([self](InboxMessage& done) {
        if (auto* popup = self.Get()) popup->AnimateNext(done);
    });
}

void InboxPopup::Hide() {
    if (!_isActive) return;
    // Cleared first, so that a message finishing its animation from here on no longer starts the
    // next one.
    _isActive = false;
    _hiding = true;
    // Has to precede ScaleView: that tween uses the same id, and killing afterwards would stop the
    // hide itself and leave CompleteHide uncalled.
    Tweens::Kill(this);
    for (const auto& handle : _messages)
        if (auto* message = handle.Get()) message->Hide();
    Platform::ObjectRef<InboxPopup> self(this);
    ScaleView(_view.Get(), 0.0f, Ease::InBack, this, [self] {
        // Initialize may have completed this hide already; the _hiding check keeps the cleanup
        // from running a second time on a rebuilt popup.
        if (auto* me = self.Get(); me && me->_hiding) me->CompleteHide();
    });
    // Raised when the hide starts, not when it ends. Subscribers run while the messages and
    // listeners still exist, and they may call Initialize to rebuild at once.
    _closed.Raise(*this);
}

// Reached from the end of the hide animation or early from Initialize. In the early case the Kill
// drops the scale tween still running, which would otherwise go on shrinking the reopened view.
void InboxPopup::CompleteHide() {
    _hiding = false;
    Tweens::Kill(this);
    DestroyMessages();
    _listeners.clear();
    GetGameObject().SetActive(false);
}

void InboxPopup::DestroyMessages() {
    for (const auto& handle : _messages)
        if (auto* message = handle.Get()) Discard(*message);
    _messages.clear();
}

// The handle leaves the list before the object is discarded, so searches and AnimateNext no longer
// meet it. Don't call this while iterating over _messages, as the erase invalidates the iterators.
void InboxPopup::Remove(InboxMessage& message) {
    std::erase(_messages, Platform::ObjectRef<InboxMessage>(&message));
    Discard(message);
}

void InboxPopup::Discard(InboxMessage& message) {
    // Inactive first: a popup shown again in the same frame must not wake what is going.
    message.GetGameObject().SetActive(false);
    Platform::Object::Destroy(&message.GetGameObject());
}

// The message stays in _messages until its animation ends, so the Find methods still return it
// during that time. Both handles are checked at the end because a hide may have destroyed the
// message, or the popup may be gone.
void InboxPopup::AnimateOutAndRemove(InboxMessage& message) {
    Platform::ObjectRef<InboxPopup> self(this);
    Platform::ObjectRef<InboxMessage> handle(&message);
    message.AnimateOut([self, handle] {
        auto* me = self.Get();
        auto* gone = handle.Get();
        if (me && gone) me->Remove(*gone);
    });
}

// Selection.

void InboxPopup::OnMessageSelected(InboxMessage& message) {
    switch (message.MessageType()) {
        case InboxMessageType::HouseOfferReadyToPutUp:
        case InboxMessageType::HouseOfferIsReady: {
            // House selections leave the inbox open beneath the screen they open; the event and
            // voting cases hide it.
            auto* offers = HouseOffersController::Current();
            const auto* house = dynamic_cast<InboxHouseOfferMessage*>(&message);
            if (!offers || !house) return;
            const auto houseId = house->OfferData().HouseId;
            if (message.MessageType() == InboxMessageType::HouseOfferReadyToPutUp)
                offers->OpenHouseOnSaleScreen(houseId);
            else
                offers->OpenHouseOnSaleOfferScreen(houseId, InboxMessageSource);
            return;
        }
        case InboxMessageType::GameEvent: {
            const auto* event = dynamic_cast<InboxGameEventMessage*>(&message);
            // The id and the scene are taken before Hide. A Closed subscriber that calls
            // Initialize completes the hide and discards this very message, so `event` must not be
            // used after that call.
            const std::string eventId = event ? event->EventId() : std::string();
            Platform::Scene* scene = &GetGameObject().GetScene();
            Hide();
            if (auto& open = Opener())
                open(eventId, scene);
            else
                Platform::Console::LogWarning("Inbox: no event screen to open for " + eventId + ".");
            return;
        }
        case InboxMessageType::Voting:
            Hide();
            return;
        // These types are listed instead of using a default, so the exception below is left for
        // values outside the enumerators handled here.
        case InboxMessageType::None:
        case InboxMessageType::DefaultLevelMission:
        case InboxMessageType::SortingLevelMission:
            return;
    }
    throw Platform::ArgumentOutOfRangeException("messageType");
}

// Following the offers and events while open.

InboxMessage* InboxPopup::FindHouseMessage(const std::string& houseId) const {
    for (const auto& handle : _messages)
        if (auto* house = dynamic_cast<InboxHouseOfferMessage*>(handle.Get()); house && house->OfferData().HouseId == houseId) return house;
    return nullptr;
}

InboxMessage* InboxPopup::FindEventMessage(const std::string& eventId) const {
    for (const auto& handle : _messages)
        if (auto* event = dynamic_cast<InboxGameEventMessage*>(handle.Get()); event && event->EventId() == eventId) return event;
    return nullptr;
}

void InboxPopup::OnHouseOfferReady(HouseOfferData& offer) {
    // The old message is looked up before the new one exists. Afterwards, a house without an old
    // message would find its new one and animate that out.
    if (auto* old = FindHouseMessage(offer.HouseId)) AnimateOutAndRemove(*old);
    if (auto* message = InitializeHouseOfferMessage(offer)) {
        message->Prepare();
        // No callback is passed, so this animation does not start the next message as the opening
        // chain does.
        message->AnimateIn(nullptr);
    }
}

void InboxPopup::OnEventsSynced() {
    const auto ids = InboxEventIds();
    // Collected first and removed afterwards, since Remove erases from the list being walked. With
    // messages for A and B and synced ids B and C, A is removed, B stays untouched and C is added
    // without an animation.
    std::vector<InboxGameEventMessage*> stale;
    for (const auto& handle : _messages)
        if (auto* event = dynamic_cast<InboxGameEventMessage*>(handle.Get()))
            if (std::find(ids.begin(), ids.end(), event->EventId()) == ids.end()) stale.push_back(event);
    for (auto* event : stale) Remove(*event);
    for (const auto& id : ids)
        if (!FindEventMessage(id))
            if (auto* message = InitializeGameEventMessage(id)) message->ShowImmediate();
}

void InboxPopup::OnEventStateChanged(const GameEvent& gameEvent) {
    auto* events = Events();
    if (!events || !StoreEventOffers(*events).IsEventInboxMessageAvailable(gameEvent.Id)) return;
    switch (gameEvent.ActiveState) {
        case State::InProgress:
            // A sync may have added the message already, so the check prevents a second one for
            // the same event.
            if (!FindEventMessage(gameEvent.Id))
                if (auto* message = InitializeGameEventMessage(gameEvent.Id)) {
                    message->Prepare();
                    message->AnimateIn(nullptr);
                }
            return;
        case State::ReadyToComplete:
        case State::Completed:
            if (auto* message = FindEventMessage(gameEvent.Id)) AnimateOutAndRemove(*message);
            return;
        default:
            return;
    }
}

}  // namespace Game

// The popup's document.

namespace Game::InboxPopupContent {

namespace {

using Platform::GameObject;

constexpr Platform::Vector2 MessageSize{620, 150};

// A missing element becomes an exception naming the document and the path. Build catches it and
// discards the whole popup, so the builders below can use each part without a null check.
GameObject& Part(GameObject& root, const std::string& document, const char* path) {
    auto* part = Wendax::ScreenDocument::Part(root, path, document);
    if (!part) throw Platform::Assets::AssetFormatException("The asset '" + document + "' has no element '" + path + "'.");
    return *part;
}

// Sets up what the message kinds share. The height goes both to the message and to its layout
// element, so the two start out equal.
void Message(InboxMessage& message, GameObject& object, InboxMessageType type) {
    // The list lays the messages out one below another but leaves their size to them.
    ContentParts::Place(object, {0, 0}, MessageSize);
    message._messageType = type;
    message._height = MessageSize.y;
    message._button = &ContentParts::Button(object, "");
    auto& element = object.AddComponent<Platform::LayoutElement>();
    element.PreferredWidth = MessageSize.x;
    element.PreferredHeight = MessageSize.y;
    message._layoutElement = &element;
}

// `path` names the message's own element, and its parts are found by appending to it:
// "Templates/HouseOfferIsReady" leads to "Templates/HouseOfferIsReady/Content/Icon". Renaming an
// element in the document therefore breaks the build of the popup.
InboxHouseOfferMessage& HouseMessage(GameObject& root, const std::string& document, const char* path, InboxMessageType type,
                                     const char* titleKey, const char* descriptionKey) {
    auto& object = Part(root, document, path);
    auto& message = object.AddComponent<InboxHouseOfferMessage>();
    Message(message, object, type);
    const std::string base(path);
    auto& content = Part(root, document, (base + "/Content").c_str());
    ContentParts::Stretch(content);
    message._content = &content;
    auto& icon = Part(root, document, (base + "/Content/Icon").c_str());
    ContentParts::Place(icon, {-230, 0}, {110, 110});
    message._icon = &icon.AddComponent<Platform::Image>();
    message._icon->SetSprite(ContentParts::SpriteNamed("house_pin_0"));
    auto& title = Part(root, document, (base + "/Content/Title").c_str());
    ContentParts::Place(title, {60, 30}, {440, 50});
    message._title = &ContentParts::PanelText(title, titleKey);
    auto& description = Part(root, document, (base + "/Content/Description").c_str());
    ContentParts::Place(description, {60, -30}, {440, 50});
    message._shortDescription = &ContentParts::PanelText(description, descriptionKey);
    return message;
}

InboxPopup& BuildPopup(GameObject& popup, const std::string& document) {
    Wendax::ScreenDocument::AddRectTransforms(popup);
    ContentParts::Stretch(popup);
    auto& inbox = popup.AddComponent<InboxPopup>();
    auto& blocker = Part(popup, document, "TouchBlocker");
    ContentParts::Stretch(blocker);
    ContentParts::Shade(blocker, 0.01f);
    // This is the button whose click Awake subscribes to, so it must be assigned before the popup
    // is first activated.
    inbox._touchBlocker = &blocker.AddComponent<Wendax::UI::WenButton>();
    auto& view = Part(popup, document, "View");
    ContentParts::Place(view, {0, 300}, {680, 900});
    ContentParts::PaperPanel(view);
    inbox._view = &view;
    auto& messages = Part(popup, document, "View/Messages");
    ContentParts::Place(messages, {0, 0}, {640, 860});
    // The messages stack from the list's top, each as high as it is.
    auto& layout = messages.AddComponent<Platform::VerticalLayoutGroup>();
    // Five messages of 150 with four gaps of 10 take 790 of the list's 860; a sixth would bring
    // the total to 950.
    layout.Spacing = 10.0f;
    layout.ChildForceExpandHeight = false;
    inbox._messagesRoot = &Wendax::ScreenDocument::Rect(messages);

    auto& templates = Part(popup, document, "Templates");
    // The parent stays inactive when the popup is activated, which keeps the templates beneath it
    // inactive too. Only the copies that CreateMessage places under the list are shown.
    templates.SetActive(false);
    inbox._messageTemplates.emplace_back(&HouseMessage(popup, document, "Templates/HouseOfferReadyToPutUp", InboxMessageType::HouseOfferReadyToPutUp,
                                                       "inbox_house_ready_title_key", "inbox_house_ready_description_key"));
    inbox._messageTemplates.emplace_back(&HouseMessage(popup, document, "Templates/HouseOfferIsReady", InboxMessageType::HouseOfferIsReady,
                                                       "inbox_house_offer_title_key", ""));
    auto& eventObject = Part(popup, document, "Templates/GameEvent");
    auto& event = eventObject.AddComponent<InboxGameEventMessage>();
    Message(event, eventObject, InboxMessageType::GameEvent);
    auto& eventContent = Part(popup, document, "Templates/GameEvent/Content");
    ContentParts::Stretch(eventContent);
    event._content = &eventContent;
    auto& eventView = Part(popup, document, "Templates/GameEvent/Content/View");
    ContentParts::Stretch(eventView);
    event._viewRoot = &Wendax::ScreenDocument::Rect(eventView);
    // The templates registered here decide what CreateMessage can make: the two house types and
    // GameEvent. For another type it logs an error and returns null.
    inbox._messageTemplates.emplace_back(&event);
    return inbox;
}

}  // namespace

InboxPopup* Build(GameObject& parent, const std::string& documentPath) {
    // Declared outside the try so that the handler can destroy whatever roots were created before
    // the failure.
    std::vector<GameObject*> roots;
    try {
        const auto text = Platform::Resources::LoadText(documentPath);
        // A document that cannot be loaded throws as well, so it ends in the same handler and log
        // message as one with a wrong layout.
        if (!text) throw Platform::Assets::AssetFormatException("There is no inbox document '" + documentPath + "'.");
        const Platform::Assets::SceneAsset asset(documentPath, std::vector<std::uint8_t>(text->begin(), text->end()));
        roots = asset.CreateRoots(parent.GetScene());
        GameObject* popup = nullptr;
        for (auto* root : roots)
            if (root->Name() == "InboxPopup") popup = root;
        if (!popup) throw Platform::Assets::AssetFormatException("The asset '" + documentPath + "' has no root 'InboxPopup'.");
        // Its components wake together, hidden, once every part is in place.
        popup->SetActive(false);
        popup->GetTransform().SetParent(&parent.GetTransform(), false);
        auto& inbox = BuildPopup(*popup, documentPath);
        // By now BuildPopup has filled _touchBlocker; Awake returns without subscribing when it is
        // empty. Switching off again right after leaves the popup hidden until Show activates it.
        popup->SetActive(true);
        popup->SetActive(false);
        return &inbox;
    } catch (const std::exception& error) {
        // The popup is still listed among the roots after its move under `parent`, so it is
        // destroyed here too, and `parent` keeps no half-built inbox.
        for (auto* root : roots) Platform::Object::DestroyImmediate(root);
        Platform::Console::LogError("Inbox: the layout " + documentPath + " does not fit: " + error.what() + " It has no inbox.");
    }
    return nullptr;
}

}  // namespace Game::InboxPopupContent
